#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// col-editor running on an X display, as long as this object lives. It starts in `folder`, which
// also holds its home and settings folders, so nothing of the user's own desktop settings reaches it,
// with `arguments` on its command line.
class EditorProcess {
public:
    EditorProcess(const QString& display, const QString& folder, const QStringList& arguments = {});
    ~EditorProcess();
    EditorProcess(const EditorProcess&) = delete;
    EditorProcess& operator=(const EditorProcess&) = delete;

    // Whether it still runs, and what it wrote to its error output: for the report of a failed test.
    QString Report();

private:
    QProcess process_;
};
