#pragma once
// Rules for the files users attach to records. Attachments live in database blobs, so every
// attach and paste button checks the size limit before loading a file.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QByteArray;
class QObject;

class TField;

class TPN_Anexo {
public:
    TPN_Anexo() = delete;

    static constexpr qint64 TamanhoMaximo = 10485760;

    // True, or TExceptionValidacao for a missing or too large file (its name on a second line).
    // Reads only the directory entry.
    static bool VerificaTamanhoMaximo(const QString &pFileName);
    // The one way a file reaches an attachment field: its content goes into the blob field
    // pAnexo (its dataset in edit or insert) only after every check has passed, so a refused
    // file leaves the field, and the record, as it was. A missing file raises "Arquivo não
    // encontrado!"; one over pLimite bytes raises pMensagemExcesso (empty: the 10 MB message),
    // checked before it is read and again on what was read. Answers the name without folders.
    static QString NewFile(const QString &pFileName, TField &pAnexo, qint64 pLimite = TamanhoMaximo,
        const QString &pMensagemExcesso = QString());
    // Only the user who attached a row may change or delete it: any other owner, and a row
    // without one, raises pMensagem. pDono is the row's FK_USUARIO.
    static void ExigirDono(const TField &pDono, const QString &pMensagem);
    // At most four characters after the first '.'; the first four without a dot.
    static QString GetExtensao(const QString &pFile);
    // The type of a file by its own name: the text after the last '.' of the name cut at '/'
    // or '\\', at most four characters; empty for a name without one ("C:\\Dados.2024\\Lista.xlsx"
    // gives "xlsx", "C:\\Dados.2024\\LEIAME" nothing).
    static QString ExtensaoDoNome(const QString &pFileName);

    // The one opener of attachments kept in the database: the content is written under its
    // name (folders cut off, characters a file name cannot hold replaced) into a folder of its
    // own inside the user's private temporary folder, removed when the program ends, and
    // opened with the desktop's program for its type. A type that runs code (programs,
    // scripts, installers) is opened only after the installed question is answered yes;
    // without one it is refused.
    using TConfirmacao = std::function<bool(const QString &pMensagem)>;
    static void InstalarConfirmacao(TConfirmacao pConfirmacao);
    static void AbrirAnexo(const QByteArray &pConteudo, const QString &pNome);
    // The same, the copy's folder removed as soon as pDono is destroyed (a screen's copies go
    // with the screen).
    static void AbrirAnexo(const QByteArray &pConteudo, const QString &pNome, QObject *pDono);
    // The name AbrirAnexo writes for pNome.
    static QString NomeSeguro(const QString &pNome);
    // True for the types AbrirAnexo asks about first.
    static bool ExecutaCodigo(const QString &pNome);
    // Pages of the non-empty entries, in order, into one PDF; never raises.
    static bool UnitPDFByList(const QStringList &pArquivos, const QString &pFileNameDestino);
    static bool UnitPDF(const QString &pArquivo1, const QString &pArquivo2, const QString &pFileNameDestino);
};
