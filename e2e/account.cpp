/*
 * Chooses the account that a test's programs run as and turns their command lines into ones that
 * run under it. Unprivileged keeps the tester's own account unless the test runs as root; then it
 * looks up a fixed system account, and the first test to miss it makes it with useradd while
 * holding a lock file in the temp folder. For a switched account, Run wraps each command in
 * setpriv, which sets the user and group, drops other groups and asks for SIGTERM when the test
 * dies. Own and CheckReads act only for a switched account, through chown and through running test
 * -r as that account.
 */
#include "account.h"

#include "bounded_tool.h"

#include <QDir>
#include <QLockFile>
#include <QProcessEnvironment>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace {

constexpr const char* kAccountName = "col-editor-e2e";
constexpr std::chrono::milliseconds kUseraddTimeout{30'000};
constexpr std::chrono::milliseconds kTestTimeout{10'000};

const passwd* Existing()
{
    return ::getpwnam(kAccountName);
}

// Tests running side by side may all find the account missing; one at a time makes it.
const passwd* MadeOnce()
{
    // The lock lies in the shared temp folder, so every test process contends for the same file;
    // QLockFile lets go of it when this function returns or throws.
    QLockFile lock(QDir::temp().filePath(QStringLiteral("%1-account.lock").arg(QLatin1String(kAccountName))));
    if (!lock.lock())
        throw std::runtime_error("cannot lock the making of the account " + std::string(kAccountName));
    // Looked up again under the lock, since another test may have made the account while this one
    // waited.
    if (const passwd* account = Existing())
        return account;
    RunToolChecked(QStringLiteral("useradd"),
                   {QStringLiteral("--system"), QStringLiteral("--user-group"), QStringLiteral("--no-create-home"),
                    QStringLiteral("--home-dir"), QStringLiteral("/nonexistent"), QStringLiteral("--shell"),
                    QStringLiteral("/usr/sbin/nologin"), QString::fromLatin1(kAccountName)},
                   QProcessEnvironment::systemEnvironment(), kUseraddTimeout);
    // A zero exit from useradd is not taken alone: the account must now be found by name.
    if (const passwd* account = Existing())
        return account;
    throw std::runtime_error("useradd made no account " + std::string(kAccountName));
}

} // namespace

Account::Account(uid_t user, gid_t group, bool switched)
    : user_(user)
    , group_(group)
    , switched_(switched)
{
}

Account Account::Current()
{
    return Account(::getuid(), ::getgid(), false);
}

Account Account::Unprivileged()
{
    // A tester who is not root already suits sway, so no account is made or switched to.
    if (::getuid() != 0)
        return Current();
    const passwd* account = MadeOnce();
    return Account(account->pw_uid, account->pw_gid, true);
}

// setpriv switches the account and only then asks for the signal, which a switch would clear.
Command Account::Run(const QString& program, const QStringList& arguments) const
{
    if (!switched_)
        return {program, arguments};
    return {QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid"), QString::number(user_), QStringLiteral("--regid"),
                        QString::number(group_), QStringLiteral("--clear-groups"), QStringLiteral("--pdeathsig"),
                        QStringLiteral("TERM"), QStringLiteral("--"), program}
                + arguments};
}

void Account::Own(const QString& path) const
{
    // With no switch the path already belongs to the tester's account, so nothing is changed.
    if (switched_ && ::chown(QFile::encodeName(path).constData(), user_, group_) != 0)
        throw std::runtime_error("cannot give " + path.toStdString() + " to the test account");
}

// Asked of the account itself, which alone knows: its groups, the modes of every folder on the way.
void Account::CheckReads(const QString& path) const
{
    if (!switched_)
        return;
    const Command test = Run(QStringLiteral("test"), {QStringLiteral("-r"), path});
    // Only a nonzero exit code counts as unreadable; RunTool itself throws if test cannot start,
    // crashes or runs past 10 s.
    if (RunTool(test.program, test.arguments, QProcessEnvironment::systemEnvironment(), kTestTimeout).exitCode != 0)
        throw std::runtime_error("the test account " + std::string(kAccountName) + " cannot read " + path.toStdString()
                                 + ", which the programs it runs need: is it in a folder that only the tester may enter?");
}
