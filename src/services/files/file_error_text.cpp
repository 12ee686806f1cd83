/*
 * Maps system error numbers to short Korean causes for other messages to embed. Both overloads end
 * in the same switch, so a number reads the same whether it came from errno or from the standard
 * library.
 */
#include "services/files/file_error_text.h"

#include <cerrno>

QString FileErrorText::cause(int errorNumber) {
    switch (errorNumber) {
    // An exhausted quota reads as a full disk, since the user's remedy is the same: free some
    // space.
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("디스크 공간이 부족합니다");
    case EACCES:
    case EPERM:
        return QStringLiteral("접근 권한이 없습니다");
    case EROFS:
        return QStringLiteral("읽기 전용 파일 시스템이라 쓸 수 없습니다");
    case ENOENT:
        return QStringLiteral("파일이나 폴더가 없습니다");
    case EEXIST:
        return QStringLiteral("같은 이름의 파일이 이미 있습니다");
    case ENOTDIR:
        return QStringLiteral("경로 중간에 폴더가 아닌 파일이 있습니다");
    case EISDIR:
        return QStringLiteral("파일이 아니라 폴더입니다");
    case ENAMETOOLONG:
        return QStringLiteral("파일 이름이 너무 깁니다");
    case EFBIG:
        return QStringLiteral("파일이 너무 큽니다");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("열린 파일이 너무 많습니다");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("다른 프로그램이 파일을 쓰고 있습니다");
    case EIO:
        return QStringLiteral("디스크 입출력 오류가 났습니다");
    case EXDEV:
        return QStringLiteral("다른 디스크로는 옮길 수 없습니다");
    // The number stays in the text so an unlisted error can still be looked up; 0 also lands here.
    default:
        return QStringLiteral("파일 작업이 실패했습니다, 오류 번호 %1").arg(errorNumber);
    }
}

QString FileErrorText::cause(const std::error_code &error) {
    // The standard library's file errors carry the system's numbers.
    return cause(error.value());
}
