#pragma once
// Rules for the files users attach to records. Attachments live in database blobs, so every
// attach and paste button checks the size limit before loading a file.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class TField;

class TPN_Anexo {
public:
    TPN_Anexo() = delete;

    static constexpr qint64 TamanhoMaximo = 10485760;

    // True, or TExceptionValidacao for a missing or too large file (its name on a second line).
    // Reads only the directory entry.
    static bool VerificaTamanhoMaximo(const QString &pFileName);
    // Loads the whole file into the blob field pAnexo (its dataset in edit or insert) and then
    // checks the limit, so the field already holds the file when the limit is refused; the
    // caller's cancel discards it. Answers the name without folders.
    static QString NewFile(const QString &pFileName, TField &pAnexo);
    // At most four characters after the first '.'; the first four without a dot.
    static QString GetExtensao(const QString &pFile);
    // Pages of the non-empty entries, in order, into one PDF; never raises.
    static bool UnitPDFByList(const QStringList &pArquivos, const QString &pFileNameDestino);
    static bool UnitPDF(const QString &pArquivo1, const QString &pArquivo2, const QString &pFileNameDestino);
};
