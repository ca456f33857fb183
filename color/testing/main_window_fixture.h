#pragma once

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "file_commands.h"
#include "flat_button.h"
#include "flat_edit.h"
#include "scripted_dialogs.h"
#include "tform1.h"
#include "window_rect.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

inline constexpr QPoint kBareWindow{5, 30};
// The cause lines under a file error for a file, or a folder, that is not there.
inline const QString kNoSuchFile = QStringLiteral("\nТакого файла нет.");
inline const QString kNoSuchFolder = QStringLiteral("\nТакой папки нет.");
inline constexpr TColor kEditedColour = ComposeColor(1, 2, 3);

// Every colour of every element: what the user sees of a scheme.
inline std::vector<std::array<TColor, kColourRoleCount>> Colours(const PreviewModel& model)
{
    std::vector<std::array<TColor, kColourRoleCount>> colours;
    for (const PreviewElement& element : model.Elements())
        colours.push_back(element.colours);
    return colours;
}

inline std::vector<std::array<TColor, kColourRoleCount>> ColoursOf(std::string_view scheme)
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme(scheme).text, kBuiltinFirstDataLine);
    return Colours(model);
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The main window on the offscreen platform with scripted dialogs, a folder for its files, and the
// steps a user takes through the file menu.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        preview = form.findChild<QWidget*>(QStringLiteral("preview"));
        ASSERT_NE(preview, nullptr);
        // The pointer is where the last test left it; start each one away from every element.
        QTest::mouseMove(preview, kBareWindow);
    }

    template <typename Widget = QWidget>
    Widget* Find(const char* name) const
    {
        auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    bool Shown(const char* name) const { return Find(name)->isVisible(); }
    void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    void Hover(const char* name) { QTest::mouseMove(Find(name)); }

    // The submenu item captioned with the scheme's name.
    FlatButton* SchemeItem(std::string_view scheme) const
    {
        for (auto* item : Find("mfile2")->findChildren<FlatButton*>()) {
            if (item->text() == QString::fromLatin1(scheme.data(), static_cast<qsizetype>(scheme.size())))
                return item;
        }
        ADD_FAILURE() << "no item for " << scheme;
        return nullptr;
    }

    void ApplyFromMenu(std::string_view scheme)
    {
        Click("FlatButton25");
        Hover("FlatButton26");
        QTest::mouseClick(SchemeItem(scheme), Qt::LeftButton);
    }

    // A click on the workspace answered in the colour dialog: by default with a colour no
    // built-in scheme has, nothing for a cancel.
    void EditWorkspaceColour(std::optional<TColor> answer = kEditedColour)
    {
        const QRect rect = WindowRect(model(), *model().Find("Panel1"));
        dialogs.colourAnswers.push_back(answer);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (const PreviewElement* hit = model().HitTest(x, y); hit && hit->name == "Panel1") {
                    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(x, y));
                    return;
                }
            }
        }
        ADD_FAILURE() << "Panel1 cannot be clicked";
    }

    void OpenFromMenu(const std::optional<QString>& path)
    {
        dialogs.openAnswers.push_back(path);
        Click("FlatButton25");
        Click("FlatButton32");
    }

    // "Сохранить", the name, "OK".
    void OfferName(const QString& name)
    {
        if (!Shown("mfile1"))
            Click("FlatButton25");
        Click("FlatButton34");
        Find<FlatEdit>("FlatEdit1")->setText(name);
        Click("FlatButton38");
    }

    // Saves under `name`, answering the save dialog with `path`; nothing cancels it.
    void Save(const QString& name, const std::optional<QString>& path)
    {
        dialogs.saveAnswers.push_back(path);
        OfferName(name);
    }

    QString PathIn(const char* file) const { return folder.filePath(QString::fromUtf8(file)); }
    const PreviewModel& model() const { return form.Model(); }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    TForm1 form{dialogs};
    const FileCommands& files = form.Files();
    QWidget* preview = nullptr;
};
