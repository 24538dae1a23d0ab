#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a folder unwritable for this thread, also when the tests run as
// root: the thread's file-system user becomes "nobody", which drops the
// capability to write anywhere.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &dir) : dir(QFile::encodeName(dir))
    {
        ::chmod(this->dir.constData(), 0555);
        if (geteuid() == 0) {
            setfsuid(65534);
            asNobody = setfsuid(65534) == 65534;
        }
    }
    ~ReadOnlyFolder()
    {
        if (asNobody)
            setfsuid(0);
        ::chmod(dir.constData(), 0755);
    }
    // True when a file really cannot be created there but files can be read.
    bool effective(const QString &readable) const
    {
        const QByteArray probe = dir + "/probe";
        const int fd = ::open(probe.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.constData());
            return false;
        }
        const int rd = ::open(QFile::encodeName(readable).constData(), O_RDONLY);
        if (rd < 0)
            return false;
        ::close(rd);
        return true;
    }

private:
    QByteArray dir;
    bool asNobody = false;
};
