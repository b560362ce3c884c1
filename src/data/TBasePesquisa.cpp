#include "data/TBasePesquisa.h"

#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/fb/TFbStatement.h"

#include <QScopeGuard>

namespace {

// What a dropped connection looks like in the error text of the client; the engine in
// process reports an attachment that was cut off as a shutdown.
bool ConexaoPerdida(const Exception &pErro)
{
    const QString mensagem = pErro.Message().toUpper();
    return mensagem.contains(QLatin1String("NOT ACTIVE"))
        || mensagem.contains(QLatin1String("WRITING DATA TO THE CONNECTION"))
        || mensagem.contains(QLatin1String("READING DATA FROM THE CONNECTION"))
        || mensagem.contains(QLatin1String("CONNECTION SHUTDOWN"));
}

bool ColunaDecimal(const TField &pField)
{
    const TFieldType tipo = pField.DataType();
    return TFieldKind::IsNumeric(tipo) && !TFieldKind::IsInteger(tipo) && !TFieldKind::IsLargeInt(tipo);
}

struct TOrigemColuna {
    QString Tabela;
    QString Coluna;
};

// The table and column each result column comes from, read from the prepared text in the
// query's own transaction.
QList<TOrigemColuna> OrigensDasColunas(TAbsQuery &pQuery)
{
    QList<TOrigemColuna> origens;
    TAbsTransaction *transacao = pQuery.AbsTransaction();
    TAbsDataBase *banco = pQuery.AbsDataBase();
    if (!transacao || !banco || !banco->DtBs() || !transacao->InternalTransaction())
        return origens;
    TFbStatement comando(*banco->DtBs());
    comando.Prepare(*transacao->InternalTransaction(), pQuery.SQL().Text());
    for (int i = 0; i < comando.ColumnCount(); ++i)
        origens.append({ comando.Column(i).Relation.trimmed(), comando.Column(i).FieldName.trimmed() });
    comando.Unprepare();
    return origens;
}

QString MascaraDaOrigem(const TOrigemColuna &pOrigem, TAbsTransaction *pTransacao)
{
    if (pOrigem.Tabela.isEmpty() || pOrigem.Coluna.isEmpty()
        || pOrigem.Tabela == QLatin1String("SP_GET_PRODUTO_SALDO"))
        return MascaraValor;
    return TPN_DataBase::GetCasaDecimaisMascara(pOrigem.Tabela, pOrigem.Coluna, pTransacao);
}

} // namespace

// ----------------------------------------------------------------------------------------------

TNiveisTransacao::TNiveisTransacao(TAbsTransaction *pTransacao)
    : FTransacao(pTransacao)
{
}

void TNiveisTransacao::Iniciar()
{
    FTransacao->StartTransaction();
    ++FAbertos;
}

void TNiveisTransacao::Confirmar()
{
    FTransacao->Commit();
    --FAbertos;
}

void TNiveisTransacao::Desfazer()
{
    --FAbertos;
    FTransacao->Rollback();
}

void TNiveisTransacao::ConfirmarTodos(bool pAteOFim)
{
    if (!Viva()) {
        FAbertos = 0;
        return;
    }
    if (pAteOFim) {
        while (FTransacao->InTransaction())
            FTransacao->Commit();
        FAbertos = 0;
        return;
    }
    while (FAbertos > 0 && FTransacao->InTransaction())
        Confirmar();
    FAbertos = 0;
}

void TNiveisTransacao::Abandonar()
{
    while (Viva() && FAbertos > 0 && FTransacao->InTransaction()) {
        --FAbertos;
        try {
            FTransacao->Rollback();
        } catch (const Exception &) {
            // The server side went with the connection.
        }
    }
    FAbertos = 0;
}

// ----------------------------------------------------------------------------------------------

TBasePesquisaCursor::TBasePesquisaCursor(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
    , FQuery(new TAbsQuery(this))
    , FDtSrc(new TAbsDtSrc(this))
    , FNiveis(FTransaction)
{
}

TBasePesquisaCursor::~TBasePesquisaCursor()
{
    try {
        SobRegraConexaoPerdida([this] {
            FecharConsulta();
            EncerrarNiveis();
        });
    } catch (const std::exception &e) {
        FNiveis.Abandonar();
        qWarning("%s: closing the query failed: %s", metaObject()->className(), e.what());
    }
}

void TBasePesquisaCursor::AfterConstruction()
{
    FDtSrc->SetDataSet(FQuery);
    LimpaFiltro();
    if (TransacaoPropria())
        FTransaction->AddReadOnly();
}

TDataSet *TBasePesquisaCursor::DtSet() const
{
    return FQuery;
}

bool TBasePesquisaCursor::TransacaoPropria() const
{
    return FNiveis.Viva() && FTransaction->parent() == this;
}

TField *TBasePesquisaCursor::Campo(const QString &pFieldName)
{
    return &FQuery->FieldByName(pFieldName);
}

void TBasePesquisaCursor::ExecutarBlocoAntes(const QString &pSQL)
{
    TAbsSQL::ExecutarBlocoAntes(*FTransaction, pSQL);
}

void TBasePesquisaCursor::AfterOpenDtSet()
{
    AplicarMascaras(*FQuery);
}

void TBasePesquisaCursor::AplicarMascaras(TDataSet &pDestino)
{
    QList<TOrigemColuna> origens;
    bool origensLidas = false;
    for (int i = 0; i < FQuery->FieldCount(); ++i) {
        const TField &campo = *FQuery->Fields(i);
        if (!ColunaDecimal(campo))
            continue;
        if (!origensLidas) {
            origens = OrigensDasColunas(*FQuery);
            origensLidas = true;
        }
        const QString mascara = i < origens.size() ? MascaraDaOrigem(origens[i], FTransaction) : MascaraValor;
        if (TField *alvo = pDestino.FindField(campo.FieldName()))
            alvo->SetDisplayFormat(mascara);
    }
}

void TBasePesquisaCursor::Abrir()
{
    const auto fim = qScopeGuard([this] {
        LimpaFiltro();
        FQuery->EnableControls();
        FInLoading = false;
    });
    Fechar(false);
    FInLoading = true;
    FQuery->DisableControls();
    FNiveis.Iniciar();
    try {
        const QString sql = RetornaSQL();
        ExecutarBlocoAntes(sql);
        FQuery->SQL().SetText(sql);
        AtribuirParametros(*FQuery);
        FQuery->Open();
        AfterOpenDtSet();
    } catch (...) {
        try {
            FNiveis.Desfazer();
        } catch (const Exception &) {
            // The opening error is the one the caller must see.
        }
        throw;
    }
}

void TBasePesquisaCursor::AtribuirParametros(TAbsQuery &) { }

void TBasePesquisaCursor::LerSobDemanda()
{
    constexpr int linhasPorLeitura = 50; // a few screens of a grid
    FQuery->SetFetchOnDemand(linhasPorLeitura);
}

void TBasePesquisaCursor::FecharConsulta()
{
    FQuery->Close();
    FQuery->SQL().Clear();
}

void TBasePesquisaCursor::EncerrarNiveis()
{
    FNiveis.ConfirmarTodos(TransacaoPropria());
}

void TBasePesquisaCursor::SobRegraConexaoPerdida(const std::function<void()> &pPasso)
{
    try {
        pPasso();
    } catch (const Exception &e) {
        if (!TransacaoPropria() || !ConexaoPerdida(e))
            throw;
        FNiveis.Abandonar();
    }
}

void TBasePesquisaCursor::Fechar(bool pLimpaFiltro)
{
    SobRegraConexaoPerdida([this] {
        FecharConsulta();
        EncerrarNiveis();
    });
    if (pLimpaFiltro)
        LimpaFiltro();
}

int TBasePesquisaCursor::QuantidadeRegistros()
{
    const TBookmark marca = FQuery->GetBookmark();
    FQuery->DisableControls();
    const auto voltar = qScopeGuard([&] {
        if (!marca.IsEmpty() && FQuery->BookmarkValid(marca))
            FQuery->GotoBookmark(marca);
        FQuery->EnableControls();
    });
    FQuery->Last();
    return FQuery->RecordCount();
}

// ----------------------------------------------------------------------------------------------

TBaseConsulta::TBaseConsulta(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
    , FQuery(new TAbsQuery(this))
    , FDtSrc(new TAbsDtSrc(this))
    , FNiveis(FTransaction)
{
}

TBaseConsulta::~TBaseConsulta()
{
    const bool propria = FNiveis.Viva() && FTransaction->parent() == this;
    try {
        FQuery->Close();
        FNiveis.ConfirmarTodos(false);
    } catch (const Exception &e) {
        FNiveis.Abandonar();
        if (!propria || !ConexaoPerdida(e))
            qWarning("%s: closing the query failed: %s", metaObject()->className(), e.what());
    } catch (const std::exception &e) {
        FNiveis.Abandonar();
        qWarning("%s: closing the query failed: %s", metaObject()->className(), e.what());
    }
}

void TBaseConsulta::AfterConstruction()
{
    FDtSrc->SetDataSet(FQuery);
    LimpaFiltro();
    if (FTransaction->parent() == this)
        FTransaction->AddReadOnly();
}

TField *TBaseConsulta::Campo(const QString &pFieldName)
{
    return &FQuery->FieldByName(pFieldName);
}

void TBaseConsulta::Abrir()
{
    Fechar();
    FNiveis.Iniciar();
}

void TBaseConsulta::Fechar()
{
    FQuery->Close();
    FQuery->SQL().Clear();
    FNiveis.ConfirmarTodos(false);
    LimpaFiltro();
}
