#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// col-editor running on an X display, as long as this object lives. It starts in `folder`, which
// also holds its home, settings and state folders, so nothing of the user's own desktop settings
// reaches it and its recovery files stay there, with `arguments` on its command line.
class EditorProcess {
public:
    EditorProcess(const QString& display, const QString& folder, const QStringList& arguments = {});
    ~EditorProcess();
    EditorProcess(const EditorProcess&) = delete;
    EditorProcess& operator=(const EditorProcess&) = delete;

    // Whether it still runs, and what it wrote to its error output: for the report of a failed test.
    QString Report();

    // Whether it ended, given the user's patience.
    bool Ended();
    // Whether it runs now.
    bool Runs();
    // Ended at once, as by a crash: SIGKILL.
    void Kill();

private:
    QProcess process_;
};
