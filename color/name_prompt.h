#pragma once

#include "flat_panel.h"

#include <string_view>

class FlatEdit;

// The prompt `mfile3` that "Сохранить" opens: "Введите имя палитры:", the name edit `FlatEdit1`,
// "OK" (`FlatButton38`) and "X" (`FlatButton39`). It keeps the typed name between saves.
// While the edit has the keyboard, Enter is "OK" and Esc is "X", Ctrl+Z undoes the typing and Ctrl+Shift+Z
// or Ctrl+Y redoes it; the window's other keys stay the window's.
class NamePrompt : public FlatPanel {
    Q_OBJECT

public:
    explicit NamePrompt(QWidget* window);

    QString name() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RunKeyCommand(std::string_view command);

    FlatEdit* edit_;
};
