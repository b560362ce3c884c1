#pragma once
// A quote (ORCAMENTO): the house's priced offer for a customer's development request, born
// "Digitação" (0) and finished once as approved, partly approved, rejected or abandoned, with
// the moment it was finished in DATA_APROVACAO. Billing attaches the receivable account
// (FK_CONTA); once that account has a paid amount the quote may become a development task.
// Its attached files (ORCAMENTO_ANEXO) are a detail record written in the quote's transaction.
//
// The checks of a row a user typed run on its post; rows loaded, sent or filled by code are
// left alone until a user posts them.

#include "core/TTipoComum.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "development/tasks/TOrcamentoTarefa.h"

#include <QStringList>

class TDataSet;
class TField;

namespace TTextosOrcamento {

// "Digitação", "Aprovado", "Parcialmente Aprovado", "Reprovado", "Abandonado" by STATUS 0 to 4.
const QStringList &Status();
// The text of a stored status; empty for a null or one outside the five.
QString TextoStatus(const TField &pCampo);

} // namespace TTextosOrcamento

class TCad_Orcamento : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // Smallest side a printed picture may have, and the box a larger one is brought into.
    static constexpr int kLadoMinimo = 500;
    static constexpr int kLarguraMaxima = 800;
    static constexpr int kAlturaMaxima = 600;

    // The JPEG pPath as the quote's printed picture (FOTO_IMPRESSAO): refused below 500 × 500;
    // one wider than 800 or taller than 600 is redrawn 600 high, its width in proportion. The
    // redrawn copy is written in the user's private temporary folder, under pPath's file name.
    void CarregaImagem(const QString &pPath);
    // The image file pPath, unchanged, into the blob field pField.
    void CarregaImagem(const QString &pPath, const QString &pField);
    // The size a picture of pLargura × pAltura is printed at (the rule above, without the
    // minimum).
    static QSize TamanhoImpressao(int pLargura, int pAltura);

    // What the task screen takes of the current row to prepare a task from it.
    TOrcamentoTarefa LeituraTarefa() const;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    void CampoGetTexto(TField *Sender, QString &Text, bool DisplayText);
    void CampoSetTexto(TField *Sender, const QString &Text);
};

class TCad_OrcamentoAnexo : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // Loads the file into the current row (put in insert or edit by the caller): its bytes,
    // its name without folders as DESCRICAO and its own extension as ANEXO_TIPO. A missing file
    // or one over 10,485,760 bytes is refused and leaves the row as it was.
    void NewFile(const QString &pFileName);

    // Every row, as the task screen copies them into a new task's attachments.
    TOrcamentoTarefaAnexos LeituraTarefa() const;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

    virtual void CampoGetTexto(TField *Sender, QString &Text, bool DisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &Text);

private:
    void DataSetBeforePost(TDataSet *pDataSet);
};
