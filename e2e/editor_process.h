#pragma once

#include "account.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// col-editor running on an X display, as long as this object lives. It starts in `folder`, which
// also holds its home, settings and state folders, so nothing of the user's own desktop settings
// reaches it and its recovery files stay there, with `arguments` on its command line.
class EditorProcess {
public:
    // Started by `starter` where it is given: a program that starts the editor as a user's shell
    // does, with the starter's words first and the editor's path after them (sh -c LINE), so that
    // the line can spell a name in bytes that are no UTF-8, which QProcess's arguments cannot.
    // `extra` adds to the environment: a session bus of the test's own.
    EditorProcess(const QString& display, const QString& folder, const QStringList& arguments = {},
                  const QStringList& starter = {}, const QProcessEnvironment& extra = {});
    // As above, on the window system that `platform` names (QT_QPA_PLATFORM and the variables
    // that platform reads, which take the place of the defaults), run as `account`.
    EditorProcess(const QProcessEnvironment& platform, const QString& folder, const Account& account,
                  const QStringList& arguments = {}, const QStringList& starter = {});
    ~EditorProcess();
    EditorProcess(const EditorProcess&) = delete;
    EditorProcess& operator=(const EditorProcess&) = delete;

    // Whether it still runs, and what it wrote to its error output: for the report of a failed test.
    QString Report();
    // Its exit code once it has ended by itself; nothing when it still runs after the user's patience.
    std::optional<int> WaitForEnd();

    // Whether it ended, given the user's patience.
    bool Ended();
    // Whether it runs now.
    bool Runs();
    // Ended at once, as by a crash: SIGKILL.
    void Kill();
    // Everything it wrote to its error output so far.
    QString ErrorOutput();
    // Its resident memory now, in kilobytes.
    long ResidentKilobytes() const;

private:
    QProcess process_;
    QString errorOutput_;
};
