#include "data/TAbsLoader.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDtSetTemp.h"
#include "data/fb/TFbSqlText.h"

#include <QFile>
#include <memory>

namespace {

// The call's transaction: the caller's, or a new one of the default connection that the
// call frees.
class TTransacaoDaCarga {
public:
    explicit TTransacaoDaCarga(TAbsTransaction *pTrans)
        : FTransacao(pTrans)
    {
        if (!FTransacao) {
            TAbsDataBase *banco = TBaseDadosPadrao::BD();
            FPropria.reset(banco->GetNewAbsTransaction());
            FTransacao = FPropria.get();
        }
    }

    TAbsTransaction &operator*() const { return *FTransacao; }

private:
    TAbsTransaction *FTransacao;
    std::unique_ptr<TAbsTransaction> FPropria;
};

// While rows arrive: controls silent and a TDtSetTemp target loading; restored on leaving.
class TCargaEmAndamento {
public:
    TCargaEmAndamento(TDataSet *pDtSet, bool pMudarStatus)
        : FDtSet(pDtSet)
        , FDtSetTemp(pMudarStatus ? qobject_cast<TDtSetTemp *>(pDtSet) : nullptr)
    {
        FDtSet->DisableControls();
        if (FDtSetTemp)
            FDtSetTemp->SetStatus(DtSetSt_Loading);
    }

    ~TCargaEmAndamento()
    {
        try {
            if (FDtSetTemp)
                FDtSetTemp->SetStatus(DtSetSt_Browsing);
        } catch (...) {
            qWarning("TAbsLoader: the target's status could not be restored");
        }
        FDtSet->EnableControls();
    }

private:
    TDataSet *FDtSet;
    TDtSetTemp *FDtSetTemp;
};

// The result's columns, upper-cased and trimmed, become the closed target's fields.
void CriarCampos(TDataSet &pDtSet, const TDataSet &pResultado)
{
    if (pDtSet.Active())
        return;
    for (const TFieldDef &origem : pResultado.FieldDefs().Items()) {
        TFieldDef def = origem;
        def.Name = origem.Name.trimmed().toUpper();
        try {
            pDtSet.FieldDefs().Add(def);
        } catch (const EDatabaseError &) {
            // A name the target defines already (its own hidden columns, for one).
        }
    }
    pDtSet.Open();
}

void Carregar(const QString &pSQL, TDataSet *pDtSet, const QList<Variant> *pKeyValue, TAbsTransaction *pTrans)
{
    TTransacaoDaCarga transacao(pTrans);
    std::unique_ptr<TAbsQuery> query((*transacao).GetNewAbsQuery());
    query->SetUniDirectional(!pKeyValue);
    query->SetParamBindByPosition(pKeyValue);
    TCargaEmAndamento carga(pDtSet, true);
    (*transacao).StartTransaction();
    try {
        TAbsSQL::ExecutarBlocoAntes(*transacao, pSQL);
        query->SQL().SetText(pSQL);
        if (pKeyValue) {
            const qsizetype parametros = TFbSqlText::ConvertNamedParams(pSQL).Names.size();
            query->SetParamValues(pKeyValue->mid(0, parametros));
        }
        query->Open();
        if (!pKeyValue && query->IsEmpty()) {
            query->Close();
            (*transacao).Rollback();
            return;
        }
        CriarCampos(*pDtSet, *query);
        pDtSet->CopyDataSet(*query);
        query->Close();
        (*transacao).Commit();
    } catch (...) {
        try {
            (*transacao).Rollback();
        } catch (...) {
            // The load's error is the one the caller must see.
        }
        throw;
    }
}

} // namespace

void TAbsLoader::LoadToDtSet(const QString &pSQL, TDataSet *pDtSet, TAbsTransaction *pTrans)
{
    Carregar(pSQL, pDtSet, nullptr, pTrans);
}

void TAbsLoader::LoadToDtSet(
    const QString &pSQL, TDataSet *pDtSet, const QList<Variant> &pKeyValue, TAbsTransaction *pTrans)
{
    Carregar(pSQL, pDtSet, &pKeyValue, pTrans);
}

void TAbsLoader::LoadToDtSet(TDataSet *pOrigem, TDataSet *pDestino)
{
    TCargaEmAndamento carga(pDestino, true);
    pOrigem->First();
    pDestino->CopyDataSet(*pOrigem);
}

void CampoParaStream(const TField &pField, QIODevice &pStream)
{
    if (TFieldKind::IsBlob(pField.DataType())) {
        pStream.write(pField.AsBytes());
        return;
    }
    const QString texto = pField.AsString();
    QByteArray bytes;
    bytes.reserve(texto.size() * 2);
    for (const QChar c : texto) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    pStream.write(bytes);
}

void ParametroDefinirData(TAbsParam pParam, TDateTime pData)
{
    pParam.SetAsDateTime(Rtl::DateOf(pData));
}

void ParametroCarregarArquivo(TAbsParam pParam, const QString &pFileName)
{
    QFile arquivo(pFileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw CannotOpenFile(pFileName, arquivo.errorString());
    ParametroCarregarStream(pParam, arquivo);
}

void ParametroCarregarStream(TAbsParam pParam, QIODevice &pStream)
{
    const QByteArray bytes = pStream.readAll();
    if (bytes.isEmpty())
        pParam.Clear();
    else
        pParam.SetValue(Variant(bytes));
}
