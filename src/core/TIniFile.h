#pragma once
// Windows ini files ("Norvia.ini", "Tema.ini", "PESQUISA.INI", terminal and proxy files): one
// reader/writer with the platform's rules, so every file is read the same way.
//
// - Section and key names are compared without regard to case; the first section and the
//   first key of a name win, as on Windows.
// - Values lose their surrounding blanks; there is no quoting or escaping.
// - Lines outside any section, comments (";") and other lines are kept as they are when
//   the file is written again; order is kept and new keys go after the section's last key.
// - Text is read as UTF-8 when it is valid UTF-8 (with or without a byte-order mark),
//   otherwise as Windows-1252, and written back in the encoding it was read in; a new file
//   is written in UTF-8.
//
// Writes change the object only: UpdateFile stores them.

#include <QList>
#include <QString>
#include <QStringList>

class TIniFile {
public:
    // Reads pFileName when it exists; a missing file reads as empty.
    explicit TIniFile(const QString &pFileName);

    const QString &FileName() const { return FFileName; }
    // A file that was missing or empty when read is written as the Windows profile routines write
    // one: Windows-1252 with CR LF line ends (files other programs share byte for byte).
    void SetFormatoWindowsNovoArquivo();

    bool SectionExists(const QString &pSection) const;
    bool ValueExists(const QString &pSection, const QString &pIdent) const;
    // The key names of a section, in file order.
    QStringList ReadSection(const QString &pSection) const;
    QStringList ReadSections() const;

    QString ReadString(const QString &pSection, const QString &pIdent, const QString &pDefault) const;
    // A value that is not an integer gives pDefault.
    int ReadInteger(const QString &pSection, const QString &pIdent, int pDefault) const;
    // An integer value: 0 is false, any other true; not an integer gives pDefault.
    bool ReadBool(const QString &pSection, const QString &pIdent, bool pDefault) const;
    // An "S"/"N" switch: true only when the value is exactly "S".
    bool ReadSimNao(const QString &pSection, const QString &pIdent, bool pDefault = false) const;

    // Line breaks inside a value would start new keys, so they are written as blanks.
    void WriteString(const QString &pSection, const QString &pIdent, const QString &pValue);
    void WriteInteger(const QString &pSection, const QString &pIdent, int pValue);
    void WriteBool(const QString &pSection, const QString &pIdent, bool pValue);
    void DeleteKey(const QString &pSection, const QString &pIdent);
    void EraseSection(const QString &pSection);

    // Writes the file in one step (a failed write leaves the old file intact); raises
    // EFCreateError when it cannot be written. The folder must exist.
    void UpdateFile() const;

    // One key read, or written and stored, without building the whole file: for files read
    // and written key by key, too large to parse at every call. Same rules and same file
    // contents as ReadString, and as WriteString followed by UpdateFile.
    static QString ReadValue(
        const QString &pFileName, const QString &pSection, const QString &pIdent, const QString &pDefault);
    static void WriteValue(
        const QString &pFileName, const QString &pSection, const QString &pIdent, const QString &pValue);

private:
    struct TLinha {
        QString Texto;
        QString Chave; // empty for lines that are not keys
        QString Valor;
    };
    struct TSecao {
        QString Nome;
        QString Cabecalho;
        QList<TLinha> Linhas;
    };

    void Carregar(const QByteArray &pConteudo);
    void AdicionarLinha(const QString &pTexto);
    const TSecao *Secao(const QString &pSection) const;
    TSecao *Secao(const QString &pSection);
    const TLinha *Linha(const QString &pSection, const QString &pIdent) const;
    QByteArray Conteudo() const;

    QString FFileName;
    QStringList FPreambulo;
    QList<TSecao> FSecoes;
    bool FExistia = false;
    bool FUtf8 = true;
    bool FMarcaUtf8 = false;
    QString FQuebraLinha = QStringLiteral("\n");
};
