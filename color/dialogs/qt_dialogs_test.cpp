// Qt's own test hook: how much its pixmap cache holds.
#define Q_TEST_QPIXMAPCACHE

#include "qt_dialogs.h"

#include "kept_icons_style.h"
#include "program_identity.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Stands for the desktop portal's dialog, which GTK draws in another program: it accepts through
// a helper object of this class name, after asking itself whether to replace a file that exists.
class QXdgDesktopPortalFileDialog : public QObject {
    Q_OBJECT
signals:
    void accept();
};

namespace {

// Acts on the modal dialog of type T as soon as it is open, as the user would.
template <class T>
void WhenOpen(std::function<void(T&)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start(5);
}

class QtDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The style the editor's set-up gives the application.
        if (!dynamic_cast<KeptIconsStyle*>(QApplication::style()))
            QApplication::setStyle(new KeptIconsStyle);
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, Qt::white);
    }

    QtDialogs dialogs;
};

TEST_F(QtDialogsTest, ColourDialogOpensOnTheGivenColourAndReturnsTheConfirmedOne)
{
    WhenOpen<QColorDialog>([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(10, 36, 106));
        dialog.setCurrentColor(QColor(1, 2, 3));
        dialog.accept();
    });
    EXPECT_EQ(dialogs.PickColour(nullptr, 6956042, {}), ComposeColor(1, 2, 3));

    WhenOpen<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.PickColour(nullptr, 0, {}), std::nullopt);
}

TEST_F(QtDialogsTest, ColourDialogIsMadeOnce)
{
    QColorDialog* first = nullptr;
    WhenOpen<QColorDialog>([&](QColorDialog& dialog) {
        first = &dialog;
        dialog.reject();
    });
    dialogs.PickColour(nullptr, 0, {});
    WhenOpen<QColorDialog>([&](QColorDialog& dialog) {
        EXPECT_EQ(&dialog, first);
        dialog.reject();
    });
    dialogs.PickColour(nullptr, 0, {});
}

TEST_F(QtDialogsTest, CustomColoursSurviveAConfirmedUseOnly)
{
    struct Use {
        bool confirm;
        QColor custom0Afterwards;
    };
    for (const Use use : {Use{false, Qt::white}, Use{true, Qt::red}}) {
        WhenOpen<QColorDialog>([&](QColorDialog& dialog) {
            QColorDialog::setCustomColor(0, Qt::red);
            use.confirm ? dialog.accept() : dialog.reject();
        });
        dialogs.PickColour(nullptr, 0, {});
        EXPECT_EQ(QColorDialog::customColor(0), use.custom0Afterwards) << "confirmed: " << use.confirm;
    }
}

TEST_F(QtDialogsTest, CustomColoursStartUnsetWhateverQtRemembered)
{
    QColorDialog::setCustomColor(3, Qt::red);
    QtDialogs fresh;
    WhenOpen<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    fresh.PickColour(nullptr, 0, {});

    EXPECT_EQ(QColorDialog::customColor(3), QColor(Qt::white));
}

TEST_F(QtDialogsTest, FileDialogsFilterSchemesAndOfferTheLastChosenFile)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("mine.col"));
    QFile(chosen).open(QIODevice::WriteOnly);

    using Ask = std::optional<QString> (QtDialogs::*)(QWidget*);
    const std::pair<Ask, QString> asks[] = {{&QtDialogs::OpenFileName, QStringLiteral("Открыть")},
                                            {&QtDialogs::SaveFileName, QStringLiteral("Сохранить как")}};
    for (const auto& [ask, title] : asks) {
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            // Titled and described, as GTK's and the portal's dialogs show only what they are given.
            EXPECT_EQ(dialog.windowTitle(), title);
            EXPECT_EQ(dialog.nameFilters(), (QStringList{QStringLiteral("Цветовые схемы (*.col)"), QStringLiteral("Все файлы (*)")}));
            EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
            // Typed, as a person does: once the save dialog's name field has the focus, selectFile()
            // leaves the field alone, and accepting the folder alone only enters it.
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(chosen);
            static_cast<QDialog&>(dialog).accept();  // saving over an existing file asks nothing
        });
        EXPECT_EQ((dialogs.*ask)(nullptr), chosen);

        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.selectedFiles(), QStringList{chosen});
            dialog.reject();
        });
        EXPECT_EQ((dialogs.*ask)(nullptr), std::nullopt);
    }
}

// A path typed whole into another folder: the next dialog opens there, whatever folder the dialog
// itself was showing (the portal's never tells).
TEST_F(QtDialogsTest, FileDialogsOpenInTheFolderOfTheFileChosen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("other")));
    const QString chosen = QDir(folder.path()).filePath(QStringLiteral("other/mine.col"));
    QFile(chosen).open(QIODevice::WriteOnly);
    dialogs.StartFileDialogsAt(folder.filePath(QStringLiteral("started.col")));

    using Ask = std::optional<QString> (QtDialogs::*)(QWidget*);
    for (const Ask ask : {&QtDialogs::OpenFileName, &QtDialogs::SaveFileName}) {
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
            static_cast<QDialog&>(dialog).accept();
            dialog.setDirectory(folder.path());
        });
        EXPECT_EQ((dialogs.*ask)(nullptr), chosen);
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).filePath(QStringLiteral("other")));
            dialog.reject();
        });
        (dialogs.*ask)(nullptr);
    }
}

TEST_F(QtDialogsTest, AFileThePortalsDialogAskedAboutIsNotAskedAboutAgain)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("mine.col"));
    QFile(chosen).open(QIODevice::WriteOnly);
    const auto chooseIn = [&](bool portal) {
        WhenOpen<QFileDialog>([&, portal](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
            QXdgDesktopPortalFileDialog helper;
            QObject::connect(&helper, SIGNAL(accept()), &dialog, SLOT(accept()));
            portal ? emit helper.accept() : static_cast<QDialog&>(dialog).accept();
        });
        EXPECT_EQ(dialogs.SaveFileName(nullptr), chosen);
    };

    chooseIn(true);
    EXPECT_EQ(dialogs.ConfirmReplace(nullptr, QStringLiteral("?"), chosen), Dialogs::Answer::Yes);
    bool asked = false;
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        asked = true;
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs.ConfirmReplace(nullptr, QStringLiteral("?"), chosen + QStringLiteral(".col")), Dialogs::Answer::No)
        << "another file than the one the dialog asked about";
    EXPECT_TRUE(asked);

    chooseIn(false);
    asked = false;
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        asked = true;
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(dialogs.ConfirmReplace(nullptr, QStringLiteral("?"), chosen), Dialogs::Answer::Yes);
    EXPECT_TRUE(asked) << "Qt's own dialog was told not to ask";
}

// Going back to the save dialog after "Нет" to replacing a file: the name typed is there again.
TEST_F(QtDialogsTest, TheSaveDialogOffersTheNameTypedLastTime)
{
    QTemporaryDir folder;
    dialogs.StartFileDialogsAt(folder.filePath(QStringLiteral("started.col")));
    WhenOpen<QFileDialog>([](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("my theme"));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(dialogs.SaveFileName(nullptr), QDir(folder.path()).filePath(QStringLiteral("my theme")));

    WhenOpen<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("my theme"));
        dialog.reject();
    });
    EXPECT_EQ(dialogs.SaveFileName(nullptr), std::nullopt);
}

// A kept file dialog leaves its completer's list on the screen; each use has a dialog of its own.
TEST_F(QtDialogsTest, FileDialogIsGoneWhenItReturns)
{
    using Ask = std::optional<QString> (QtDialogs::*)(QWidget*);
    for (const Ask ask : {&QtDialogs::OpenFileName, &QtDialogs::SaveFileName}) {
        bool opened = false;
        QPointer<QFileDialog> used;
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            opened = true;
            used = &dialog;
            dialog.reject();
        });
        (dialogs.*ask)(nullptr);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(used.isNull());
    }
}

// Whether Qt's pixmap cache holds more than when the gauge was made. Qt tells what the cache holds
// only in whole megabytes of its cost, a kilobyte at least for each picture; the gauge fills it with
// pictures of a kilobyte up to the very end of a megabyte, so that one picture more shows.
class PixmapCacheGauge {
public:
    PixmapCacheGauge()
    {
        const QPixmap dot(1, 1);
        const int start = QPixmapCache::totalUsed();
        while (QPixmapCache::totalUsed() == start)
            QPixmapCache::insert(QStringLiteral("gauge %1").arg(++fillers_), dot);
        QPixmapCache::remove(QStringLiteral("gauge %1").arg(fillers_--));
        full_ = QPixmapCache::totalUsed();
    }
    PixmapCacheGauge(const PixmapCacheGauge&) = delete;
    PixmapCacheGauge& operator=(const PixmapCacheGauge&) = delete;

    ~PixmapCacheGauge()
    {
        for (; fillers_ > 0; --fillers_)
            QPixmapCache::remove(QStringLiteral("gauge %1").arg(fillers_));
    }

    bool Grew() const { return QPixmapCache::totalUsed() > full_; }

private:
    int fillers_ = 0;
    int full_ = 0;
};

// Qt's pixmap cache keeps what an icon drew under a key of that very icon. A dialog made for each use
// that hands the style fresh icons to draw, its own or its file list header's on each paint, leaves
// keys and pictures behind that nobody asks for again: a person who opens and saves all afternoon
// would watch the editor grow.
TEST_F(QtDialogsTest, DialogsMadeForEachUseLeaveThePixmapCacheAsTheyFoundIt)
{
    QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("mine.col"))).open(QIODevice::WriteOnly);
    // Drawn twice as the user sees it, once it has the keyboard: a window drawn while it has not
    // yet got it is drawn in other colours, whose pictures the cache keeps as well.
    const auto drawnAndClosed = [](QDialog& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.grab();
        dialog.grab();
        dialog.reject();
    };
    struct Use {
        const char* name;
        std::function<void()> use;
    };
    const Use uses[] = {
        {"open", [&] {
             WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
                 dialog.setDirectory(folder.path());
                 const auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
                 ASSERT_NE(list, nullptr);
                 EXPECT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 1; }));
                 drawnAndClosed(dialog);
             });
             dialogs.OpenFileName(nullptr);
         }},
        {"save", [&] {
             WhenOpen<QFileDialog>(drawnAndClosed);
             dialogs.SaveFileName(nullptr);
         }},
        {"error", [&] {
             WhenOpen<QMessageBox>(drawnAndClosed);
             dialogs.Error(nullptr, QStringLiteral("Cannot open file x"));
         }},
        {"question", [&] {
             WhenOpen<QMessageBox>(drawnAndClosed);
             dialogs.YesNoCancel(nullptr, QStringLiteral("?"));
         }},
    };
    // The first use draws what each later one finds again.
    constexpr int kWarmUp = 2;
    constexpr int kUses = 5;
    for (const Use& use : uses) {
        for (int i = 0; i < kWarmUp; ++i)
            use.use();
        const PixmapCacheGauge gauge;
        for (int i = 0; i < kUses; ++i)
            use.use();
        EXPECT_FALSE(gauge.Grew()) << use.name << ": the pixmap cache grew";
    }
}

TEST_F(QtDialogsTest, FileDialogsStartOnTheCurrentFolderAndOpenWhereTheLastOneWasLeft)
{
    QTemporaryDir folder;
    using Ask = std::optional<QString> (QtDialogs::*)(QWidget*);
    for (const Ask ask : {&QtDialogs::OpenFileName, &QtDialogs::SaveFileName}) {
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.directory().absolutePath(), QDir::currentPath());
            dialog.setDirectory(folder.path());
            dialog.reject();
        });
        (dialogs.*ask)(nullptr);
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
            dialog.reject();
        });
        (dialogs.*ask)(nullptr);
    }
}

// A file opened without the open dialog, as one named on the command line.
TEST_F(QtDialogsTest, FileDialogsStartWhereAFileOpenedElsewhereLies)
{
    QTemporaryDir folder;
    const QString opened = folder.filePath(QStringLiteral("opened.col"));
    QFile(opened).open(QIODevice::WriteOnly);

    dialogs.StartFileDialogsAt(QDir(folder.path()).filePath(QStringLiteral("missing/other.col")));
    dialogs.StartFileDialogsAt(opened);
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(dialog.selectedFiles(), QStringList{opened});
        dialog.reject();
    });
    dialogs.OpenFileName(nullptr);
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_NE(dialog.selectedFiles(), QStringList{opened});
        dialog.reject();
    });
    dialogs.SaveFileName(nullptr);

    dialogs.StartFileDialogsAt(QDir(folder.path()).filePath(QStringLiteral("missing/other.col")));
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath()) << "a missing folder changes nothing";
        dialog.reject();
    });
    dialogs.OpenFileName(nullptr);
}

TEST_F(QtDialogsTest, ErrorBoxCarriesTheTitleAnIconAndOk)
{
    WhenOpen<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), kProgramTitle);
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.text(), QStringLiteral("List index out of bounds (63)"));
        EXPECT_EQ(box.buttons().size(), 1);
        box.button(QMessageBox::Ok)->click();
    });
    dialogs.Error(nullptr, QStringLiteral("List index out of bounds (63)"));
}

// A path of long folder names and a name of 255 bytes wraps: the box and its "OK" stay on the screen.
TEST_F(QtDialogsTest, AnErrorWithALongPathIsNoWiderThanTheScreen)
{
    const QString path = QStringLiteral("/home/") + QString(60, u'f') + u'/' + QString(255, u'n') + QStringLiteral(".col");
    const QString text = QStringLiteral("Cannot create file ") + path + QStringLiteral(".\nИмя файла слишком длинное.");
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_LE(box.frameGeometry().width(), screen.width());
        EXPECT_TRUE(screen.contains(box.button(QMessageBox::Ok)->mapToGlobal(QPoint(0, 0))));
        QString shown = box.text();
        shown.remove(QChar(0x200B));
        EXPECT_EQ(shown, text);
        box.button(QMessageBox::Ok)->click();
    });
    dialogs.Error(nullptr, text);
}

// The three questions: Enter is "Да", but in the question of replacing a file, where it is "Нет";
// Esc and closing the box give neither answer, which the question of closing offers as its
// "Отмена" and the others show no button for.
TEST_F(QtDialogsTest, QuestionsAnswerByButtonEnterEscAndClosing)
{
    using Answer = Dialogs::Answer;
    using Ask = std::function<Answer(const QString&)>;
    using Act = std::function<void(QMessageBox&)>;
    const Act enter = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };
    const Act yes = [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); };
    const Act no = [](QMessageBox& box) { box.button(QMessageBox::No)->click(); };
    const Act cancel = [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); };
    const Act esc = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    const Act close = [](QMessageBox& box) { box.close(); };
    struct Case {
        const char* what;
        Ask ask;
        int buttonsShown;
        std::vector<std::pair<Act, Answer>> acts;
    };
    const Case cases[] = {
        {"Confirm", [&](const QString& text) { return dialogs.Confirm(nullptr, text); }, 2,
         {{enter, Answer::Yes}, {no, Answer::No}, {esc, Answer::Cancel}, {close, Answer::Cancel}}},
        {"ConfirmReplace", [&](const QString& text) { return dialogs.ConfirmReplace(nullptr, text, QStringLiteral("/nowhere.col")); }, 2,
         {{enter, Answer::No}, {yes, Answer::Yes}, {esc, Answer::Cancel}, {close, Answer::Cancel}}},
        {"YesNoCancel", [&](const QString& text) { return dialogs.YesNoCancel(nullptr, text); }, 3,
         {{enter, Answer::Yes}, {no, Answer::No}, {cancel, Answer::Cancel}, {esc, Answer::Cancel}, {close, Answer::Cancel}}},
    };
    for (const Case& question : cases) {
        for (const auto& [act, answer] : question.acts) {
            WhenOpen<QMessageBox>([&](QMessageBox& box) {
                EXPECT_EQ(box.windowTitle(), kProgramTitle);
                EXPECT_EQ(box.icon(), QMessageBox::Question);
                EXPECT_EQ(box.text(), QStringLiteral("Сохранить?"));
                const QList<QAbstractButton*> buttons = box.findChildren<QAbstractButton*>();
                EXPECT_EQ(std::ranges::count_if(buttons, [](QAbstractButton* button) { return button->isVisible(); }),
                          question.buttonsShown) << question.what;
                act(box);
            });
            EXPECT_EQ(question.ask(QStringLiteral("Сохранить?")), answer) << question.what;
        }
    }
}

} // namespace

#include "qt_dialogs_test.moc"
