#pragma once

#include "flat_panel.h"

class FlatEdit;

// The prompt `mfile3` that "Сохранить" opens: "Введите имя палитры:", the name edit `FlatEdit1`,
// "OK" (`FlatButton38`) and "X" (`FlatButton39`). It keeps the typed name between saves.
class NamePrompt : public FlatPanel {
    Q_OBJECT

public:
    explicit NamePrompt(QWidget* window);

    QString name() const;

private:
    FlatEdit* edit_;
};
