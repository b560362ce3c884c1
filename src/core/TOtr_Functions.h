#pragma once
// Saving a record's attachment to a file the user picks. The data layer passes the blob of
// the current row (nothing when there is no row or the field is null); the screens install
// the save dialog and the yes/no question at start-up.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class TOtr_Functions {
public:
    TOtr_Functions() = delete;

    // Answers the chosen file, empty when cancelled. pFiltro is in the dialog's own format.
    using TEscolherArquivo
        = std::function<QString(const QString &pPasta, const QString &pNome, const QString &pFiltro)>;
    using TConfirmacao = std::function<bool(const QString &pMensagem)>;
    static void InstalarDialogos(TEscolherArquivo pEscolher, TConfirmacao pConfirmacao);

    // Raises Exception "Essa Tarefa não Possui Anexo!!" without an attachment; a file that
    // cannot be written raises EFCreateError. Asks again while the user refuses to replace.
    static void SalvarAnexo(
        const std::optional<QByteArray> &pAnexo, const QString &TipoAnexo, const QString &Desanexo);
};
