#pragma once

#include "flat_panel.h"
#include "key_bindings.h"
#include "key_click_targets.h"

#include <vector>

class FlatButton;
class FlatEdit;

// The prompt `mfile3` that "Сохранить" opens: "Введите имя палитры:", the name edit `FlatEdit1`,
// "OK" (`FlatButton38`) and "X" (`FlatButton39`). It keeps the typed name between saves.
// While the edit has the keyboard, Enter is "OK", Ctrl+Z undoes the typing and Ctrl+Shift+Z or Ctrl+Y
// redoes it; Esc is "X" wherever in the prompt the keyboard is, and Tab goes round the edit and the
// two buttons. The window's other keys stay the window's.
class NamePrompt : public FlatPanel {
    Q_OBJECT

public:
    explicit NamePrompt(QWidget* window);

    QString name() const;
    // The whole name selected, so that typing replaces it.
    void SelectName();
    // "OK" and "X", for the file menu to take their clicks.
    const std::vector<FlatButton*>& Buttons() const { return buttons_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RunKey(const KeyBinding& binding);
    void RunKeyCommand(KeyCommand command);
    bool EditKey(QEvent& event);
    bool ButtonKey(QEvent& event);

    FlatEdit* edit_;
    std::vector<QWidget*> round_;  // what Tab goes round: the edit, "OK", "X"
    std::vector<FlatButton*> buttons_;
    KeyClickTargets keyTargets_;  // "OK" and "X", for Enter and Esc
};
