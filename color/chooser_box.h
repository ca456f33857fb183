#pragma once

#include "flat_group_box.h"

#include <string_view>
#include <vector>

struct Chooser;

// One aspect chooser (`GroupBox1` .. `GroupBox7`), built from its row of the chooser table:
// the question, the option buttons on their inner panel and the close button "X". The arrow
// keys and Tab go round its buttons; a screen reader hears its caption and question.
class ChooserBox : public FlatGroupBox {
    Q_OBJECT

public:
    ChooserBox(const Chooser& chooser, QWidget* parent);

    // The keyboard goes to the first option.
    void FocusFirstButton();

signals:
    // An option or the close button, by its name (`FlatButton13`, `FlatButton12`).
    void buttonClicked(std::string_view button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddButton(QWidget* parent, std::string_view name, std::string_view caption, const QRect& bounds);

    std::vector<QWidget*> buttons_;  // what the keys go round: the options, then "X"
};
