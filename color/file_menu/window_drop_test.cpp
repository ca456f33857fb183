/*
 * Tests that dropping one file on the main window does what choosing it in "Открыть" does, and
 * that other data are refused while still being dragged. DropTarget sends drag enter, drag move
 * and drop to the preview in that order, then lets pending events run. Urls and LocalFile build
 * the dragged data, and MainWindowTest supplies the form, its scripted dialogs, its opened files
 * and a temporary folder. Each refused case is a factory of data made against the running test's
 * folder.
 */
#include "tform1.h"

#include "dropped_file.h"
#include "main_window_fixture.h"
#include "open_scheme.h"
#include "opened_files.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drags the data over a point of the preview and drops them there, as the platform delivers a
// drop: to the widget under the pointer, which leaves it to the window.
class DropTarget {
public:
    explicit DropTarget(TForm1& form)
        : preview_(form.findChild<QWidget*>(QStringLiteral("preview")))
    {
    }

    // The action the window answers while the data are dragged over it; IgnoreAction refuses them.
    Qt::DropAction Drag(const QMimeData& data) const
    {
        QDragEnterEvent enter(kPoint, kOffered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preview_, &enter);
        QDragMoveEvent move(kPoint + QPoint(3, 3), kOffered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preview_, &move);
        // Enter and move must give the same answer. A window that accepts the entry but refuses
        // once the pointer moves, or the reverse, fails here rather than passing on either event
        // alone.
        EXPECT_EQ(enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction,
                  move.isAccepted() ? move.dropAction() : Qt::IgnoreAction);
        return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }

    // Drags and drops; returns what the drag was answered. The window acts once the drop is over.
    Qt::DropAction DragAndDrop(const QMimeData& data) const
    {
        const Qt::DropAction answered = Drag(data);
        QDropEvent drop(QPointF(kPoint), kOffered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preview_, &drop);
        // Letting pending events run gives the window's work after the drop a chance to finish
        // before the caller checks colours, files or dialogs.
        QCoreApplication::processEvents();
        return answered;
    }

private:
    // The move goes 3 pixels right and down from this point, to (203, 103), so the window sees a
    // real move over the preview.
    static constexpr QPoint kPoint{200, 100};
    // All three actions are offered, so an answer of CopyAction is the window's own choice among
    // them.
    static constexpr Qt::DropActions kOffered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

    QWidget* preview_;
};

std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

// The returned data outlive the drag: a temporary such as *LocalFile(path) lasts to the end of the
// full expression that uses it.
std::unique_ptr<QMimeData> LocalFile(const QString& path)
{
    return Urls({QUrl::fromLocalFile(path)});
}

class WindowDropTest : public MainWindowTest {
protected:
    DropTarget target{form};
};

class DropOpensLikeOpenTest : public WindowDropTest, public testing::WithParamInterface<NamedFile> {};

// The same file chosen in "Открыть" in one window and dropped on another leaves both alike.
TEST_P(DropOpensLikeOpenTest, WithTheSameColoursLoadedTextMessagesAndErrors)
{
    const QString path = PathIn(GetParam().name);
    WriteFile(path, *GetParam().bytes);
    // The second window gets its own scripted dialogs, so its messages and errors can be compared
    // with the fixture's.
    ScriptedDialogs droppedDialogs;
    TForm1 dropped{droppedDialogs};
    dropped.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dropped));

    OpenFromMenu(path);
    EXPECT_EQ(DropTarget(dropped).DragAndDrop(*LocalFile(path)), Qt::CopyAction);

    EXPECT_EQ(Colours(dropped.Model()), Colours(model()));
    EXPECT_EQ(dropped.Files().LoadedText(), files.LoadedText());
    EXPECT_EQ(droppedDialogs.messages, dialogs.messages);
    EXPECT_EQ(droppedDialogs.errors, dialogs.errors);
}

INSTANTIATE_TEST_SUITE_P(Files, DropOpensLikeOpenTest, testing::ValuesIn(FilesOpenAnswersEachWay()), NamedFileTestName);

TEST_F(WindowDropTest, ADroppedSchemeIsOneUndoStepAndLeavesTheMenusAsTheyAre)
{
    ApplyFromMenu("lead");
    WriteFile(PathIn("tin.col"), BuiltinSchemeFile("tin"));
    // The drop comes after this click, and mfile1 is expected to be shown still once the drop is
    // done.
    Click("FlatButton25");
    target.DragAndDrop(*LocalFile(PathIn("tin.col")));
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_TRUE(Shown("mfile1"));

    // Two undo steps lead back through lead to bronze, so the drop added exactly one step on top
    // of applying lead.
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("lead"));
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

// A file manager hands over a name that is no UTF-8 as its bytes, percent-encoded.
TEST_F(WindowDropTest, ANameThatIsNoUtf8ReachesTheFileSystemAsItsBytes)
{
    const QByteArray name = QByteArray::fromStdString(WriteTinUnderAWindows1251Name(folder.path()));
    // Percent-encoding every byte but '/' keeps the path's separators while carrying the name's
    // bytes unchanged in the URL.
    EXPECT_EQ(target.DragAndDrop(*Urls({QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))})), Qt::CopyAction);
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_THAT(dialogs.errors, IsEmpty());
    EXPECT_THAT(dialogs.messages, IsEmpty());
}

struct RefusedDrop {
    const char* name;
    // This is a factory rather than data, since the folder exists only once the test runs.
    std::function<std::unique_ptr<QMimeData>(const QString& folder)> data;

    friend void PrintTo(const RefusedDrop& drop, std::ostream* out) { *out << drop.name; }
};

class RefusedDropTest : public WindowDropTest, public testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedDropTest, IsRefusedWhileDraggedAndDroppedOnlyShowsWhy)
{
    // Every case runs on the same folder: two scheme files, a folder whose name ends in .col and a
    // named pipe. Each case therefore differs only in what it drops.
    WriteFile(PathIn("tin.col"), BuiltinSchemeFile("tin"));
    WriteFile(PathIn("lead.col"), BuiltinSchemeFile("tin"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("schemes.col")));
    ASSERT_EQ(::mkfifo(PathIn("pipe.col").toLocal8Bit().constData(), 0600), 0);
    // Copper is the last undo step, so one Ctrl+Z reaching bronze shows that the refused drop
    // added none.
    ApplyFromMenu("copper");

    // A refused drop is ignored while dragged, then shows exactly one message and no error, and
    // leaves the colours and the loaded text as they were.
    EXPECT_EQ(target.DragAndDrop(*GetParam().data(folder.path())), Qt::IgnoreAction);
    EXPECT_THAT(dialogs.messages, ElementsAre(RefusedDropMessage()));
    EXPECT_THAT(dialogs.errors, IsEmpty());
    EXPECT_EQ(Colours(model()), ColoursOf("copper"));
    EXPECT_THAT(files.LoadedText(), IsEmpty());
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("bronze")) << "the refused drop was no step";
}

QUrl In(const QString& folder, const char* name)
{
    return QUrl::fromLocalFile(QDir(folder).filePath(QString::fromLatin1(name)));
}

// The Text case carries text only and no URLs, so there is no file to open at all.
INSTANTIATE_TEST_SUITE_P(
    Data, RefusedDropTest,
    testing::Values(
        RefusedDrop{"TwoFiles", [](const QString& f) { return Urls({In(f, "tin.col"), In(f, "lead.col")}); }},
        RefusedDrop{"AFolder", [](const QString& f) { return Urls({In(f, "schemes.col")}); }},
        RefusedDrop{"APipe", [](const QString& f) { return Urls({In(f, "pipe.col")}); }},
        RefusedDrop{"AMissingFile", [](const QString& f) { return Urls({In(f, "missing.col")}); }},
        RefusedDrop{"AWebAddress", [](const QString&) { return Urls({QUrl(QStringLiteral("https://example.org/tin.col"))}); }},
        RefusedDrop{"Text", [](const QString&) {
            auto data = std::make_unique<QMimeData>();
            data->setText(QStringLiteral("000 000 000 100"));
            return data;
        }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
