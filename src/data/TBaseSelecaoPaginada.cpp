#include "data/TBaseSelecaoPaginada.h"

#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_DataBase.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

TBaseSelecaoPaginada::TCriarToast &CriarToast()
{
    static TBaseSelecaoPaginada::TCriarToast criar;
    return criar;
}

} // namespace

TBaseSelecaoPaginada::TBaseSelecaoPaginada(QObject *AOwner, TAbsDataBase *pBase)
    : TBaseSelecaoCursor(AOwner, pBase)
    , TPaginacao(AOwner)
    , FQuery(new TAbsQuery(this))
{
    FQuery->SetUniDirectional(true);
    FDtSet->AddAfterScrollListener([this](TDataSet *pDataSet) { AfterScrollPaginado(pDataSet); });
    if (FPaginacaoAtiva && CriarToast())
        CriarToast()(AOwner, this);
}

TBaseSelecaoPaginada::~TBaseSelecaoPaginada() = default;

void TBaseSelecaoPaginada::InstalarToast(TCriarToast pCriarToast)
{
    CriarToast() = std::move(pCriarToast);
}

QString TBaseSelecaoPaginada::RetornaSQLPaginado(const QString &pSQL, int pTamanho, int pOffset)
{
    return TBasePesquisaPaginada::SQLPaginado(pSQL, pTamanho, pOffset);
}

QString TBaseSelecaoPaginada::RetornaSQLContagem(const QString &pSQL)
{
    QString texto = pSQL.mid(TBlocoExecutarAntes::Localizar(pSQL).Depois()).trimmed();
    if (texto.endsWith(QLatin1Char(';')))
        texto.chop(1);
    const int order = TPN_String::LastPos(QStringLiteral("ORDER"), texto);
    const int depois = std::max({ TPN_String::LastPos(QStringLiteral("FROM"), texto),
        TPN_String::LastPos(QStringLiteral("WHERE"), texto),
        TPN_String::LastPos(QStringLiteral("GROUP"), texto), TPN_String::LastPos(QStringLiteral("="), texto),
        TPN_String::LastPos(QStringLiteral(">"), texto), TPN_String::LastPos(QStringLiteral("<"), texto) });
    if (order > 0 && order > depois)
        texto = texto.left(order - 1);
    return QStringLiteral("SELECT COUNT(*) FROM (") + texto.trimmed() + QStringLiteral(") PAGINACAO");
}

void TBaseSelecaoPaginada::ExecutarAntes(const QString &pSQL)
{
    TAbsSQL::ExecutarBlocoAntes(*FTransaction, pSQL);
}

void TBaseSelecaoPaginada::AdicionarRegistros(int &pQuantidade)
{
    pQuantidade = 0;
    TBookmark marca;
    if (FDtSet->Active() && !FDtSet->IsEmpty())
        marca = FDtSet->GetBookmark();
    FDtSet->DisableControls();
    FDtSet->SetStatus(DtSetSt_Loading);
    // The status goes back first: switching its filter on again moves to the first row.
    const auto fim = qScopeGuard([&] {
        FDtSet->SetStatus(DtSetSt_Browsing);
        if (!marca.IsEmpty() && FDtSet->BookmarkValid(marca))
            FDtSet->GotoBookmark(marca);
        else if (!FDtSet->IsEmpty())
            FDtSet->First();
        FDtSet->EnableControls();
    });
    for (; !FQuery->Eof(); FQuery->Next()) {
        ++pQuantidade;
        FDtSet->Append();
        TPN_DataBase::SendDtSetToDtSet(*FQuery, *FDtSet);
        FDtSet->Post();
    }
}

bool TBaseSelecaoPaginada::AtualizarOffset(int pQuantidade)
{
    AvancarPagina(pQuantidade);
    return FPaginacaoUltimaPagina;
}

void TBaseSelecaoPaginada::CarregarTodos()
{
    FPaginacaoCarregando = true;
    const auto fim = qScopeGuard([this] { FPaginacaoCarregando = false; });
    EmTransacao(*FTransaction, [this] {
        ExecutarAntes(FSQLPaginacaoBase);
        FQuery->Close();
        FQuery->SQL().SetText(FSQLPaginacaoBase);
        FQuery->Open();
        int quantidade = 0;
        AdicionarRegistros(quantidade);
        FPaginacaoOffset = quantidade;
        FPaginacaoUltimaPagina = true;
    });
}

void TBaseSelecaoPaginada::CarregarProximaPagina()
{
    CarregarPaginaEntreEventos(this, [this] {
        EmTransacao(*FTransaction, [this] {
            if (FPaginacaoOffset == 0)
                ExecutarAntes(FSQLPaginacaoBase);
            FQuery->Close();
            FQuery->SQL().SetText(RetornaSQLPaginado(FSQLPaginacaoBase, FPaginacaoTamanho, FPaginacaoOffset));
            FQuery->Open();
            int quantidade = 0;
            AdicionarRegistros(quantidade);
            AtualizarOffset(quantidade);
        });
    });
}

void TBaseSelecaoPaginada::AfterScrollPaginado(TDataSet *pDataSet)
{
    if (RolouAteAMargem(pDataSet))
        CarregarProximaPagina();
}

void TBaseSelecaoPaginada::CarregarTodasPaginas()
{
    // Without a loaded text there is nothing to page through.
    while (PodeCarregarPagina() && !FSQLPaginacaoBase.isEmpty())
        CarregarProximaPagina();
}

void TBaseSelecaoPaginada::SelecionadoChange(TField *pField)
{
    if (!FPaginacaoCarregando) {
        TBaseSelecaoCursor::SelecionadoChange(pField);
        return;
    }
    if (!pField->AsBoolean())
        return;
    const int antes = FSelecionadoCount;
    ++FSelecionadoCount;
    AvisarContagem(antes, FSelecionadoCount);
}

void TBaseSelecaoPaginada::LoadFromDB()
{
    const QString sql = RetornaSQLSelecao();
    if (FEmptyDtSetBeforeLoad)
        Fechar();
    FDtSet->ClearIndex();
    ReiniciarPaginacao(sql);
    if (FPaginacaoAtiva)
        CarregarProximaPagina();
    else
        CarregarTodos();
    if (FOnAfterFirstOpen)
        FOnAfterFirstOpen(this);
    AvisarContagem(FSelecionadoCount, FSelecionadoCount);
}

void TBaseSelecaoPaginada::Fechar()
{
    FPaginacaoCarregando = true;
    {
        const auto fim = qScopeGuard([this] { FPaginacaoCarregando = false; });
        TBaseSelecaoCursor::Fechar();
    }
    FQuery->Close();
    FQuery->SQL().Clear();
    ReiniciarPaginacao(QString());
}

void TBaseSelecaoPaginada::MarcaDesmarcaTodos(bool pEnabled)
{
    if (pEnabled)
        CarregarTodasPaginas();
    TBaseSelecaoCursor::MarcaDesmarcaTodos(pEnabled);
}

int TBaseSelecaoPaginada::QuantidadeRegistros()
{
    QString texto = FSQLPaginacaoBase;
    if (texto.trimmed().isEmpty())
        texto = FQuery->SQL().Text();
    if (texto.trimmed().isEmpty())
        texto = RetornaSQLSelecao();
    return TBasePesquisaPaginada::ExecutarContagem(FTransaction, RetornaSQLContagem(texto));
}
