#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

// What a file manager offers when its files are dragged out.
constexpr Qt::DropActions kOffered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// A small window at the lower left of the screen; a press on it drags the files named on the
// command line, as a file manager drags them. Each time the window under the pointer answers
// with another action, the action is printed ("accepted 1" for a copy, which Qt numbers 1), so
// that the user knows when a release drops the files; "dropped" when the drag is over. The window
// then goes, but the program stays until it is told to end: the window the files were dropped on
// fetches them from it after the drop.
// The window never takes the keyboard: taken at the press, it would leave the main window, once
// the drag is over, in the moment in which Qt has seen the keyboard go but not yet let the window
// go inactive, and a click in that moment gives the window no keyboard back (Qt asks for it only
// for a window it holds inactive).
class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> files)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
        , files_(std::move(files))
    {
        setGeometry(0, 600, 100, 100);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new QMimeData;
        data->setUrls(files_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
            std::printf("accepted %d\n", static_cast<int>(action));
            std::fflush(stdout);
        });
        drag->exec(kOffered, Qt::CopyAction);
        std::printf("dropped\n");
        std::fflush(stdout);
        hide();
    }

private:
    QList<QUrl> files_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QList<QUrl> files;
    for (const QString& path : QApplication::arguments().mid(1))
        files.append(QUrl::fromLocalFile(path));
    DragSource source(files);
    source.show();
    return QApplication::exec();
}
