#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// A program and its arguments, as QProcess starts them.
struct Command {
    QString program;
    QStringList arguments;
};

// The account that programs started by a test run as. sway refuses to run as root, while the
// tests may (CI does): run as root, the desktop, its tools and the editor take a system account
// of their own, made the first time it is needed; otherwise they run as the tester.
class Account {
public:
    // The tester's own account.
    static Account Current();
    // An account that is not root. Throws std::runtime_error when none can be had.
    static Account Unprivileged();

    // `program` with `arguments`, to be run as this account; it dies with the test program.
    Command Run(const QString& program, const QStringList& arguments) const;
    // Makes `path` this account's, so its programs may write there. Throws std::runtime_error.
    void Own(const QString& path) const;
    // Throws std::runtime_error naming `path` when this account's programs cannot read it: it lies
    // in a folder that only the tester may enter, such as root's home.
    void CheckReads(const QString& path) const;

private:
    Account(uid_t user, gid_t group, bool switched);

    uid_t user_;
    gid_t group_;
    bool switched_;  // the programs run as another account than the tester's
};
