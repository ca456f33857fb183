#pragma once

#include "editor_session.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

// A test that starts the editor afresh on an X server of its own, in a folder of its own, and
// drives it from outside with the pointer and the keyboard only. A failed test prints what the
// editor wrote to its error output.
class EditorTest : public testing::Test {
protected:
    // The folder gets a short name, since paths into it are typed key by key.
    explicit EditorTest(const QString& folderPrefix)
        : EditorTest(folderPrefix, WindowManager::NamedInEnvironment())
    {
    }
    // Under the window manager `windowManager`, whatever the environment names.
    EditorTest(const QString& folderPrefix, const QString& windowManager)
        : folder_(QDir::temp().filePath(folderPrefix + QStringLiteral("-XXXXXX")))
        , windowManager_(windowManager)
    {
    }

    // Here and not in the constructor, so that a window that never shows still gets the report below.
    void SetUp() override { StartEditor(); }

    // The editor started afresh with `arguments`, after the one started before has ended; by
    // `starter`, where it is given, as EditorProcess tells.
    void StartEditor(const QStringList& arguments = {},
                     EditorUser::AtStart atStart = EditorUser::AtStart::MainWindowAlone,
                     const QStringList& starter = {})
    {
        ASSERT_TRUE(folder_.isValid());
        user_ = nullptr;
        session_.reset();
        session_.emplace(folder_.path(), arguments, atStart, windowManager_, starter, editorEnvironment_);
        user_ = &session_->User();
    }

    // A sanitizer build's editor reports on its error output what it finds, and then most often ends.
    void TearDown() override
    {
        if (session_) {
            const QString errors = session_->Editor().ErrorOutput();
            for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
                EXPECT_FALSE(errors.contains(QLatin1String(report))) << "the editor reported " << report;
        }
        if (HasFailure() && session_)
            std::cerr << session_->Report().toStdString() << '\n';
    }

    QTemporaryDir folder_;
    QString windowManager_;
    QProcessEnvironment editorEnvironment_;  // added to the editor's own
    std::optional<EditorSession> session_;
    EditorUser* user_ = nullptr;
};
