/*
 * Turns an errno into one Russian sentence for a person. For a few codes the sentence depends on
 * whether the failing call touched the file or its folder. Codes not listed fall back to the
 * number and std::strerror's text.
 */
#include "failure_cause.h"

#include <cerrno>
#include <cstring>

std::string FailureCause(int error, FailedOn where)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "На диске не осталось места: освободите место или выберите другой диск.";
    case EROFS:
        return "Диск доступен только для чтения: выберите другой диск.";
    case EACCES:
    case EPERM:
        // The same permission error reads differently: the folder case advises choosing another
        // folder, while the file case only states the lack of rights.
        return where == FailedOn::Folder ? "Нет прав на запись в эту папку: выберите другую папку."
                                         : "Нет прав на этот файл.";
    case EIO:
        return "Ошибка ввода-вывода: диск, возможно, неисправен или отключён.";
    case EFBIG:
        return "Файл слишком велик для этой файловой системы.";
    case ENAMETOOLONG:
        return "Имя файла слишком длинное для этой файловой системы: выберите имя короче.";
    case ENOENT:
        return where == FailedOn::Folder ? "Такой папки нет." : "Такого файла нет.";
    case EEXIST:
        return "Это имя уже занято другим файлом.";
    case ENOTDIR:
        return "Часть пути не является папкой.";
    case EISDIR:
        return "Это папка, а не файл.";
    case ELOOP:
        return "Символические ссылки в пути ведут по кругу.";
    case EMFILE:
    case ENFILE:
        return "Открыто слишком много файлов: закройте другие программы и повторите.";
    case ENOMEM:
        return "Не хватает памяти.";
    case EBUSY:
    case ETXTBSY:
        return "Файл занят другой программой.";
    default:
        // Unlisted codes still yield a full sentence, with the strerror text in the C library's
        // current language.
        return "Системная ошибка " + std::to_string(error) + " (" + std::strerror(error) + ").";
    }
}
