#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class Dialogs;

// The about window: the program's title, two handsets, the author's contact details and
// the web site. Modeless and hidden until asked for; its "X" only hides it, so whatever
// the pointer changed stays as it was for the next showing. The e-mail addresses and the
// web button hand their address to the desktop through `dialogs`. Esc, while the window has
// the keyboard, is its "X"; the pointer leaving the window is a move over the bare window.
// A screen reader hears its name and its lines as it opens; when its "X" closes it with the
// keyboard in it, the keyboard goes back to the control that had it before.
class Tabout : public QWidget {
    Q_OBJECT

public:
    Tabout(Dialogs& dialogs, const QString& webAddress, QWidget* parent = nullptr);

    // Makes the window visible and brings it in front of the program's other windows, with the keyboard.
    void ShowInFront();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BuildHandsetPictures();
    void BuildTitleStrip();
    void BuildContactBox();
    void BuildWebButton(const QString& webAddress);

    template <class Element>
    void WireElement(Element& element, std::string_view name);
    void RequireFontColourTargets() const;
    const std::function<void(const QColor&)>& FontColourTarget(std::string_view element) const;

    void FlatButton1Click();
    void PointerMoved(std::string_view handler);

    Dialogs& dialogs_;
    QPointer<QWidget> keyboardBefore_;
    // What sets the text colour of each element the pointer may change it of, by the element's name.
    std::map<std::string, std::function<void(const QColor&)>, std::less<>> fontColours_;
};
