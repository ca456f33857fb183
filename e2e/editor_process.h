#pragma once

#include <QProcess>
#include <QString>

// col-editor running on an X display, as long as this object lives. It starts in `folder`, which
// also holds its home and settings folders, so nothing of the user's own desktop settings reaches it.
class EditorProcess {
public:
    EditorProcess(const QString& display, const QString& folder);
    ~EditorProcess();
    EditorProcess(const EditorProcess&) = delete;
    EditorProcess& operator=(const EditorProcess&) = delete;

    // Whether it still runs, and what it wrote to its error output: for the report of a failed test.
    QString Report();
    // Everything it wrote to its error output so far.
    QString ErrorOutput();
    // Its resident memory now, in kilobytes.
    long ResidentKilobytes() const;
    // Waits for it to end by itself; gives its exit code. Throws when it does not end in time or crashes.
    int WaitForEnd();

private:
    QProcess process_;
    QString errorOutput_;
};
