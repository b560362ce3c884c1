#pragma once
// Reading and writing zip archives. Entry names come from whoever made the archive, so every name is
// checked before anything is written: an archive with a single name that would land outside
// the target folder is refused whole and nothing of it is unpacked.

#include <QString>
#include <QStringList>

#include <functional>

class TZipArquivo {
public:
    TZipArquivo() = delete;

    enum class TResultado { Extraido, NaoAbriu, CaminhoInvalido };
    // Asked for every file that already exists at its unpacking place.
    using TPodeSobrescrever = std::function<bool(const QString &pArquivo)>;

    // A relative name ('\' or '/' between folders) with no ".." element and no drive.
    static bool CaminhoSeguro(const QString &pEntrada);
    // Unpacks every entry under pPasta keeping its folders, creating them as needed. An
    // existing file is replaced only when pPodeSobrescrever agrees, and only by a complete
    // copy of its entry; an entry that cannot be read or written is skipped.
    static TResultado Extrair(
        const QString &pArquivo, const QString &pPasta, const TPodeSobrescrever &pPodeSobrescrever);
    // A new archive pArquivo (an older one is replaced) holding each of pArquivos under its
    // own file name, folders left out. EFCreateError naming the archive when it cannot be
    // written; no archive is left behind then.
    static void Compactar(const QString &pArquivo, const QStringList &pArquivos);
};
