#pragma once
// Saving a record's attachment to a file the user picks. The screens install the save
// dialog and the yes/no question at start-up.

#include <QString>

#include <functional>

class TDataSet;

class TOtr_Functions {
public:
    TOtr_Functions() = delete;

    // Answers the chosen file, empty when cancelled. pFiltro is in the dialog's own format.
    using TEscolherArquivo
        = std::function<QString(const QString &pPasta, const QString &pNome, const QString &pFiltro)>;
    using TConfirmacao = std::function<bool(const QString &pMensagem)>;
    static void InstalarDialogos(TEscolherArquivo pEscolher, TConfirmacao pConfirmacao);

    // Saves the blob field anexo of DtSet's current row; record sets, queries and memory
    // tables all come here. Raises Exception "Essa Tarefa não Possui Anexo!!" without a row
    // or with a null field; a file that cannot be written raises EFCreateError. Asks again
    // while the user refuses to replace.
    static void SalvarAnexo(
        const TDataSet &DtSet, const QString &anexo, const QString &TipoAnexo, const QString &Desanexo);
};
