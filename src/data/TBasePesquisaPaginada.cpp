#include "data/TBasePesquisaPaginada.h"

#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QScopeGuard>
#include <memory>

namespace {

TBasePesquisaPaginada::TCriarToast &CriarToast()
{
    static TBasePesquisaPaginada::TCriarToast criar;
    return criar;
}

bool Branco(QChar pChar)
{
    return pChar == QLatin1Char(' ') || pChar == QLatin1Char('\t') || pChar == QLatin1Char('\n')
        || pChar == QLatin1Char('\r');
}

bool Identificador(QChar pChar)
{
    const char16_t c = pChar.unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
}

qsizetype PularBrancos(const QString &pTexto, qsizetype pPos)
{
    while (pPos < pTexto.size() && Branco(pTexto[pPos]))
        ++pPos;
    return pPos;
}

// pPalavra (any letter case) at pPos, with no identifier character after it.
bool PalavraSeguidaEm(const QString &pTexto, qsizetype pPos, QLatin1String pPalavra)
{
    if (!QStringView(pTexto).mid(pPos).startsWith(pPalavra, Qt::CaseInsensitive))
        return false;
    const qsizetype fim = pPos + pPalavra.size();
    return fim >= pTexto.size() || !Identificador(pTexto[fim]);
}

// The same with no identifier character before it either: a whole word.
bool PalavraEm(const QString &pTexto, qsizetype pPos, QLatin1String pPalavra)
{
    return (pPos == 0 || !Identificador(pTexto[pPos - 1])) && PalavraSeguidaEm(pTexto, pPos, pPalavra);
}

// The end of a FIRST or SKIP argument: a parenthesised one to its matching parenthesis,
// any other up to the next blank or comma.
qsizetype FimDoArgumento(const QString &pTexto, qsizetype pPos)
{
    if (pPos < pTexto.size() && pTexto[pPos] == QLatin1Char('(')) {
        int profundidade = 0;
        for (; pPos < pTexto.size(); ++pPos) {
            if (pTexto[pPos] == QLatin1Char('('))
                ++profundidade;
            else if (pTexto[pPos] == QLatin1Char(')') && --profundidade == 0)
                return pPos + 1;
        }
        return pPos;
    }
    while (pPos < pTexto.size() && !Branco(pTexto[pPos]) && pTexto[pPos] != QLatin1Char(','))
        ++pPos;
    return pPos;
}

// Where the searches begin: just after the executar_antes block's closing marker.
qsizetype InicioAposBloco(const QString &pTexto)
{
    return TBlocoExecutarAntes::Localizar(pTexto).Depois();
}

// The keyword at parenthesis depth 0, outside strings and comments; -1 when absent.
qsizetype BuscarPalavra(const QString &pTexto, QLatin1String pPalavra, qsizetype pInicio)
{
    int profundidade = 0;
    qsizetype i = pInicio;
    const qsizetype n = pTexto.size();
    while (i < n) {
        const QChar c = pTexto[i];
        if (c == QLatin1Char('\'')) {
            ++i;
            while (i < n) {
                if (pTexto[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && pTexto[i + 1] == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && pTexto[i + 1] == QLatin1Char('*')) {
            const qsizetype fim = pTexto.indexOf(QLatin1String("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
        } else if (c == QLatin1Char('-') && i + 1 < n && pTexto[i + 1] == QLatin1Char('-')) {
            const qsizetype fim = pTexto.indexOf(QLatin1Char('\n'), i + 2);
            i = fim < 0 ? n : fim + 1;
        } else if (c == QLatin1Char('(')) {
            ++profundidade;
            ++i;
        } else if (c == QLatin1Char(')')) {
            if (profundidade > 0)
                --profundidade;
            ++i;
        } else {
            if (profundidade == 0 && PalavraEm(pTexto, i, pPalavra))
                return i;
            ++i;
        }
    }
    return -1;
}

// The top-level "ORDER BY" after pInicio; -1 when none.
qsizetype BuscarOrderBy(const QString &pTexto, qsizetype pInicio)
{
    for (qsizetype order = BuscarPalavra(pTexto, QLatin1String("ORDER"), pInicio); order >= 0;
         order = BuscarPalavra(pTexto, QLatin1String("ORDER"), order + 5)) {
        if (PalavraEm(pTexto, PularBrancos(pTexto, order + 5), QLatin1String("BY")))
            return order;
    }
    return -1;
}

QString SemFinal(QString pTexto)
{
    while (!pTexto.isEmpty() && pTexto.back().isSpace())
        pTexto.chop(1);
    return pTexto;
}

} // namespace

// ----------------------------------------------------------------------------------------------

QString TBasePesquisaPaginada::SQLPaginado(const QString &pSQL, int pTamanho, int pOffset)
{
    const QString maiusculo = pSQL.toUpper();
    const qsizetype select = maiusculo.indexOf(QLatin1String("SELECT"), InicioAposBloco(maiusculo));
    if (select < 0)
        return pSQL;
    const qsizetype inicio = PularBrancos(maiusculo, select + 6);
    if (PalavraSeguidaEm(maiusculo, inicio, QLatin1String("FIRST"))) {
        qsizetype fim = FimDoArgumento(maiusculo, PularBrancos(maiusculo, inicio + 5));
        const qsizetype skip = PularBrancos(maiusculo, fim);
        if (PalavraEm(maiusculo, skip, QLatin1String("SKIP")))
            fim = FimDoArgumento(maiusculo, PularBrancos(maiusculo, skip + 4));
        return pSQL.left(inicio) + QStringLiteral("FIRST %1 SKIP %2 ").arg(pTamanho).arg(pOffset)
            + pSQL.mid(fim);
    }
    return pSQL.left(select + 6) + QStringLiteral(" FIRST %1 SKIP %2 ").arg(pTamanho).arg(pOffset)
        + pSQL.mid(select + 6);
}

QString TBasePesquisaPaginada::SQLContagem(const QString &pSQL)
{
    const qsizetype inicio = InicioAposBloco(pSQL);
    const qsizetype select = BuscarPalavra(pSQL, QLatin1String("SELECT"), inicio);
    if (select < 0)
        return pSQL;
    const qsizetype from = BuscarPalavra(pSQL, QLatin1String("FROM"), select + 6);
    if (from < 0)
        return pSQL;
    const qsizetype order = BuscarOrderBy(pSQL, from + 4);
    QString corte = SemFinal(order < 0 ? pSQL : pSQL.left(order));
    if (corte.endsWith(QLatin1Char(';')))
        corte.chop(1);
    corte = SemFinal(corte);
    return corte.left(select) + QStringLiteral("SELECT COUNT(*) ") + corte.mid(from);
}

qsizetype TBasePesquisaPaginada::PosicaoOrderBy(const QString &pSQL)
{
    const qsizetype select = BuscarPalavra(pSQL, QLatin1String("SELECT"), InicioAposBloco(pSQL));
    const qsizetype from = select < 0 ? -1 : BuscarPalavra(pSQL, QLatin1String("FROM"), select + 6);
    return from < 0 ? -1 : BuscarOrderBy(pSQL, from + 4);
}

int TBasePesquisaPaginada::ExecutarContagem(
    TAbsTransaction *pTransacao, const QString &pSQLContagem, const TAtribuirParametros &pParametros)
{
    const bool iniciou = !pTransacao->InTransaction();
    if (iniciou)
        pTransacao->StartTransaction();
    const std::unique_ptr<TAbsQuery> contagem(pTransacao->GetNewAbsQuery());
    try {
        contagem->SQL().SetText(pSQLContagem);
        if (pParametros)
            pParametros(*contagem);
        contagem->Open();
        const int total = contagem->IsEmpty() ? 0 : contagem->Fields(0)->AsInteger();
        contagem->Close();
        if (iniciou)
            pTransacao->Commit();
        return total;
    } catch (...) {
        contagem->Close();
        if (iniciou) {
            try {
                pTransacao->Rollback();
            } catch (const Exception &) {
                // The count's error is the one the caller must see.
            }
        }
        throw;
    }
}

// ----------------------------------------------------------------------------------------------

TBasePesquisaPaginada::TBasePesquisaPaginada(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisaCursor(AOwner, pBase)
    , TPaginacao(AOwner)
    , FDtSetPaginado(new TAbsDataSetPaginado(this))
{
    FQuery->SetUniDirectional(true);
    FDtSetPaginado->AddAfterScrollListener([this](TDataSet *pDataSet) { AfterScrollPaginado(pDataSet); });
    if (FPaginacaoAtiva && CriarToast())
        CriarToast()(AOwner, this);
}

TBasePesquisaPaginada::~TBasePesquisaPaginada() = default;

void TBasePesquisaPaginada::InstalarToast(TCriarToast pCriarToast)
{
    CriarToast() = std::move(pCriarToast);
}

void TBasePesquisaPaginada::AfterConstruction()
{
    TBasePesquisaCursor::AfterConstruction();
    FDtSrc->SetDataSet(FDtSetPaginado);
}

TDataSet *TBasePesquisaPaginada::DtSet() const
{
    return FDtSetPaginado;
}

TField *TBasePesquisaPaginada::Campo(const QString &pFieldName)
{
    return &FDtSetPaginado->FieldByName(pFieldName);
}

QString TBasePesquisaPaginada::RetornaSQLPaginado(const QString &pSQL, int pTamanho, int pOffset)
{
    return SQLPaginado(pSQL, pTamanho, pOffset);
}

QString TBasePesquisaPaginada::RetornaSQLContagem(const QString &pSQL)
{
    return SQLContagem(pSQL);
}

void TBasePesquisaPaginada::ExecutarAntes(const QString &pSQL)
{
    ExecutarBlocoAntes(pSQL);
}

void TBasePesquisaPaginada::CriarCamposPaginado()
{
    FDtSetPaginado->Close();
    FDtSetPaginado->FieldDefs().Clear();
    for (int i = 0; i < FQuery->FieldCount(); ++i) {
        const TField &campo = *FQuery->Fields(i);
        TFieldDef &def = FDtSetPaginado->FieldDefs().Add(
            campo.FieldName(), campo.DataType(), campo.Size(), campo.Required());
        def.Precision = campo.Precision();
    }
    FDtSetPaginado->CreateDataSet();
    FDtSrc->SetDataSet(FDtSetPaginado);
}

int TBasePesquisaPaginada::CopiarLinhas()
{
    int lidas = 0;
    for (; !FQuery->Eof(); FQuery->Next()) {
        ++lidas;
        if (FOnFiltroDinamico && !FOnFiltroDinamico(FQuery))
            continue;
        FDtSetPaginado->Append();
        TPN_DataBase::SendDtSetToDtSet(*FQuery, *FDtSetPaginado);
        FDtSetPaginado->Post();
    }
    return lidas;
}

void TBasePesquisaPaginada::CarregarPagina()
{
    const int linhaLembrada = FDtSetPaginado->Active() ? FDtSetPaginado->RecNo() : -1;
    FQuery->Close();
    FQuery->SQL().SetText(RetornaSQLPaginado(FSQLPaginacaoBase, FPaginacaoTamanho, FPaginacaoOffset));
    AtribuirParametros(*FQuery);
    FQuery->Open();
    if (!FDtSetPaginado->Active())
        CriarCamposPaginado();
    FDtSetPaginado->BeginLoading();
    FDtSetPaginado->DisableControls();
    const auto fim = qScopeGuard([this] {
        FDtSetPaginado->EnableControls();
        FDtSetPaginado->EndLoading();
    });
    AvancarPagina(CopiarLinhas());
    if (linhaLembrada > 0 && FDtSetPaginado->RecordCount() >= linhaLembrada)
        FDtSetPaginado->SetRecNo(linhaLembrada);
    else if (!FDtSetPaginado->IsEmpty())
        FDtSetPaginado->First();
}

void TBasePesquisaPaginada::CarregarProximaPagina()
{
    CarregarPaginaEntreEventos(this, [this] {
        EmTransacao(*FTransaction, [this] {
            FRecontagem = FDtSetPaginado->Active() ? FDtSetPaginado->RecordCount() : 0;
            CarregarPagina();
            const double meiaPagina = FPaginacaoTamanho / 2.0;
            while (!FPaginacaoUltimaPagina && (FDtSetPaginado->Filtered() || FOnFiltroDinamico)
                && FDtSetPaginado->RecordCount() - FRecontagem <= meiaPagina)
                CarregarPagina();
        });
    });
}

void TBasePesquisaPaginada::CarregarTodos()
{
    EmTransacao(*FTransaction, [this] {
        FQuery->Close();
        FQuery->SQL().SetText(FSQLPaginacaoBase);
        AtribuirParametros(*FQuery);
        FQuery->Open();
        CriarCamposPaginado();
        FDtSetPaginado->BeginLoading();
        FDtSetPaginado->DisableControls();
        const auto fim = qScopeGuard([this] {
            FDtSetPaginado->EnableControls();
            FDtSetPaginado->EndLoading();
        });
        FPaginacaoOffset = CopiarLinhas();
        FPaginacaoUltimaPagina = true;
        if (!FDtSetPaginado->IsEmpty())
            FDtSetPaginado->First();
    });
}

void TBasePesquisaPaginada::AfterScrollPaginado(TDataSet *pDataSet)
{
    if (!RolouAteAMargem(pDataSet))
        return;
    try {
        CarregarProximaPagina();
    } catch (const std::exception &e) {
        Q_EMIT PaginaNaoCarregada(MensagemDaCausa(e));
        throw;
    }
}

void TBasePesquisaPaginada::AfterOpenDtSet()
{
    AplicarMascaras(*FDtSetPaginado);
}

void TBasePesquisaPaginada::Abrir()
{
    AbrirComBase(nullptr);
}

void TBasePesquisaPaginada::ReOpenOnTitleClick(const QString &pSQL)
{
    AbrirComBase(&pSQL);
}

void TBasePesquisaPaginada::AbrirComBase(const QString *pSQL)
{
    FInLoading = true;
    FQuery->DisableControls();
    FDtSetPaginado->DisableControls();
    const auto fim = qScopeGuard([this] {
        LimpaFiltro();
        FDtSrc->SetDataSet(FDtSetPaginado);
        FDtSetPaginado->EnableControls();
        FQuery->EnableControls();
        FInLoading = false;
    });
    Fechar(false);
    FNiveis.Iniciar();
    try {
        ReiniciarPaginacao(pSQL ? *pSQL : RetornaSQL());
        ExecutarAntes(FSQLPaginacaoBase);
        if (FPaginacaoAtiva)
            CarregarProximaPagina();
        else
            CarregarTodos();
        AfterOpenDtSet();
        if (FOnAfterFirstOpen)
            FOnAfterFirstOpen(this);
    } catch (...) {
        try {
            FNiveis.Desfazer();
        } catch (const Exception &) {
            // The opening error is the one the caller must see.
        }
        throw;
    }
}

void TBasePesquisaPaginada::Fechar(bool pLimpaFiltro)
{
    TBasePesquisaCursor::Fechar(pLimpaFiltro);
    ReiniciarPaginacao(QString());
    FDtSetPaginado->Close();
    FDtSetPaginado->FieldDefs().Clear();
    FDtSrc->SetDataSet(FDtSetPaginado);
}

int TBasePesquisaPaginada::QuantidadeRegistros()
{
    QString texto = FSQLPaginacaoBase;
    if (texto.trimmed().isEmpty())
        texto = FQuery->SQL().Text();
    if (texto.trimmed().isEmpty())
        texto = RetornaSQL();
    return ExecutarContagem(
        FTransaction, RetornaSQLContagem(texto), [this](TAbsQuery &pQuery) { AtribuirParametros(pQuery); });
}
