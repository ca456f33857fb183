#pragma once

#include "flat_group_box.h"

#include <string_view>

struct Chooser;

// One aspect chooser (`GroupBox1` .. `GroupBox7`), built from its row of the chooser table:
// the question, the option buttons on their inner panel and the close button "X".
class ChooserBox : public FlatGroupBox {
    Q_OBJECT

public:
    ChooserBox(const Chooser& chooser, QWidget* parent);

signals:
    // An option or the close button, by its name (`FlatButton13`, `FlatButton12`).
    void buttonClicked(std::string_view button);

private:
    void AddButton(QWidget* parent, std::string_view name, std::string_view caption, const QRect& bounds);
};
