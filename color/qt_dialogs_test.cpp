/*
 * Drives QtDialogs through its real modal dialogs, as the user would. Before each blocking call,
 * WhenOpen queues an action that waits for the dialog, checks it, then accepts, rejects or clicks.
 * The colour tests check that the one kept colour dialog opens on the given colour and returns the
 * confirmed one. They also check that the global custom colours are reset on first use and kept
 * only when the dialog is accepted. The file tests check the filter, the file offered, the folder
 * remembered per kind and the dialog's removal. The message box tests check title, icon, buttons
 * and answers.
 */
#include "qt_dialogs.h"

#include "program_identity.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the modal dialog of type T as soon as it is open, as the user would.
template <class T>
void WhenOpen(std::function<void(T&)> act)
{
    // The timer fires inside the nested event loop that exec() runs, so WhenOpen must be called
    // before the call that opens the dialog. The timer stops itself only once the dialog of type T
    // is found.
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
        // Custom colours are process-wide statics of QColorDialog, so each test starts from all
        // white whatever an earlier test left.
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
    // The dialog opens on the colour FromTColor makes of the value passed in, and the reply is the
    // picked colour composed back into a TColor.
    EXPECT_EQ(dialogs.PickColour(nullptr, 6956042), ComposeColor(1, 2, 3));

    WhenOpen<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.PickColour(nullptr, 0), std::nullopt);
}

TEST_F(QtDialogsTest, ColourDialogIsMadeOnce)
{
    QColorDialog* first = nullptr;
    WhenOpen<QColorDialog>([&](QColorDialog& dialog) {
        first = &dialog;
        dialog.reject();
    });
    // The fixture's QtDialogs keeps its colour dialog between calls, so the second call finds the
    // same object.
    dialogs.PickColour(nullptr, 0);
    WhenOpen<QColorDialog>([&](QColorDialog& dialog) {
        EXPECT_EQ(&dialog, first);
        dialog.reject();
    });
    dialogs.PickColour(nullptr, 0);
}

TEST_F(QtDialogsTest, CustomColoursSurviveAConfirmedUseOnly)
{
    struct Use {
        bool confirm;
        QColor custom0Afterwards;
    };
    // The first use makes the dialog, resets the colours to white and takes that as the state to
    // return to, so rejecting restores white. The second use accepts, so the red set while it was
    // open stays.
    for (const Use use : {Use{false, Qt::white}, Use{true, Qt::red}}) {
        WhenOpen<QColorDialog>([&](QColorDialog& dialog) {
            QColorDialog::setCustomColor(0, Qt::red);
            use.confirm ? dialog.accept() : dialog.reject();
        });
        dialogs.PickColour(nullptr, 0);
        EXPECT_EQ(QColorDialog::customColor(0), use.custom0Afterwards) << "confirmed: " << use.confirm;
    }
}

TEST_F(QtDialogsTest, CustomColoursStartUnsetWhateverQtRemembered)
{
    QColorDialog::setCustomColor(3, Qt::red);
    // A fresh QtDialogs makes its own colour dialog, and on first use that resets all custom
    // colours, wiping the red set just before.
    QtDialogs fresh;
    WhenOpen<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    fresh.PickColour(nullptr, 0);

    EXPECT_EQ(QColorDialog::customColor(3), QColor(Qt::white));
}

TEST_F(QtDialogsTest, FileDialogsFilterSchemesAndOfferTheLastChosenFile)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("mine.col"));
    // The file exists so that the open dialog, which takes existing files only, can accept it.
    QFile(chosen).open(QIODevice::WriteOnly);

    using Ask = std::optional<QString> (QtDialogs::*)(QWidget*);
    for (const Ask ask : {&QtDialogs::OpenFileName, &QtDialogs::SaveFileName}) {
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("*.col")});
            EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
            // Typed, as a person does: once the save dialog's name field has the focus, selectFile()
            // leaves the field alone, and accepting the folder alone only enters it.
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(chosen);
            static_cast<QDialog&>(dialog).accept();  // saving over an existing file asks nothing
        });
        EXPECT_EQ((dialogs.*ask)(nullptr), chosen);

        // The chosen file was kept in the choice for its kind, so the next dialog of that kind
        // opens with it selected.
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.selectedFiles(), QStringList{chosen});
            dialog.reject();
        });
        EXPECT_EQ((dialogs.*ask)(nullptr), std::nullopt);
    }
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
        // QPointer goes null once the dialog is destroyed, which the stack-made dialog in
        // AskFileName is as the call returns.
        EXPECT_TRUE(used.isNull());
    }
}

TEST_F(QtDialogsTest, FileDialogsStartOnTheCurrentFolderAndOpenWhereTheLastOneWasLeft)
{
    QTemporaryDir folder;
    using Ask = std::optional<QString> (QtDialogs::*)(QWidget*);
    for (const Ask ask : {&QtDialogs::OpenFileName, &QtDialogs::SaveFileName}) {
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.directory().absolutePath(), QDir::currentPath());
            // Rejecting still records the folder the dialog was left in, so the second call opens
            // there and not on the current folder.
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

    // A path whose folder does not exist is ignored, so this call sets nothing and the next one
    // decides.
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
        // The save choice keeps the folder but no file name.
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
        // Ok is the only button, so the box closes with it and Error returns.
        box.button(QMessageBox::Ok)->click();
    });
    dialogs.Error(nullptr, QStringLiteral("List index out of bounds (63)"));
}

TEST_F(QtDialogsTest, ConfirmIsTrueForYesOnly)
{
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        WhenOpen<QMessageBox>([answer](QMessageBox& box) { box.button(answer)->click(); });
        EXPECT_EQ(dialogs.Confirm(nullptr, QStringLiteral("?")), answer == QMessageBox::Yes);
    }
}

// Enter is "Да", Esc and closing the box are "Отмена".
TEST_F(QtDialogsTest, YesNoCancelAnswersByButtonEnterEscAndClosing)
{
    using Answer = Dialogs::Answer;
    struct Case {
        std::function<void(QMessageBox&)> act;
        Answer answer;
    };
    // Return presses the default Yes. Escape and closing the box both go to the escape button
    // Cancel, so a box put away answers Cancel.
    const Case cases[] = {
        {[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, Answer::Yes},
        {[](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, Answer::No},
        {[](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }, Answer::Cancel},
        {[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, Answer::Cancel},
        {[](QMessageBox& box) { box.close(); }, Answer::Cancel},
    };
    for (const Case& row : cases) {
        WhenOpen<QMessageBox>([&row](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), kProgramTitle);
            EXPECT_EQ(box.text(), QStringLiteral("Сохранить?"));
            EXPECT_EQ(box.buttons().size(), 3);
            row.act(box);
        });
        EXPECT_EQ(dialogs.YesNoCancel(nullptr, QStringLiteral("Сохранить?")), row.answer);
    }
}

} // namespace
