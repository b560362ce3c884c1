#include "reports/TOtr_CopiaRelatorioSistema.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "reports/TCad_LayoutDinamico.h"
#include "reports/TCad_RelatorioDinamico.h"

#include <QScopeGuard>
#include <QSet>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The row-state columns of the record set carry no report data, and a row identity copied
// would give two rows one.
const QSet<QString> kForaDaCopiaRelatorio { u"ID"_s, u"FK_CLIENTE"_s, u"FK_RELATORIO_ITEM"_s, u"REGST"_s,
    u"REGST_UUID"_s, u"UUID"_s, u"FK_TAREFA"_s, u"DATE_TIME"_s };
const QSet<QString> kForaDaCopiaFiltro { u"ID"_s, u"FK_SYS_RELATORIO"_s, u"REGST"_s, u"REGST_UUID"_s,
    u"UUID_CAMPO_ADICIONAL"_s };

// The record set in its handling status while it lives: the record's own rules for typing
// (new-row defaults, module naming, checks before posting) stay out of a copy.
class TEmManuseio {
public:
    explicit TEmManuseio(TAbsDtSet &pDtSet)
        : FDtSet(pDtSet)
        , FStatus(pDtSet.Status())
    {
        FDtSet.SetStatus(DtSetSt_Handling);
    }
    ~TEmManuseio() { FDtSet.SetStatus(FStatus); }
    TEmManuseio(const TEmManuseio &) = delete;
    TEmManuseio &operator=(const TEmManuseio &) = delete;

private:
    TAbsDtSet &FDtSet;
    TDtSetStatus FStatus;
};

// Every field of the current row of pOrigem into the field of the same name of pDestino, but
// those of pFora, each with its handlers off.
void CopiarCampos(const TAbsDtSet &pOrigem, TAbsDtSet &pDestino, const QSet<QString> &pFora)
{
    for (int i = 0; i < pOrigem.FieldCount(); ++i) {
        const TField &origem = *pOrigem.Fields(i);
        TField *destino = pDestino.FindField(origem.FieldName());
        if (!destino || pFora.contains(origem.FieldName().toUpper()))
            continue;
        const auto aoMudar = std::exchange(destino->OnChange, {});
        const auto aoValidar = std::exchange(destino->OnValidate, {});
        const auto religar = qScopeGuard([&] {
            destino->OnChange = aoMudar;
            destino->OnValidate = aoValidar;
        });
        destino->SetAsVariant(origem.AsVariant());
    }
}

// The server's clock, the one every workstation shares.
TDateTime AgoraServidor()
{
    return TBaseDadosPadrao::BD()->GetDateTime();
}

struct TLayoutOrigem {
    QString Descricao;
    Variant Cliente;
};

TLayoutOrigem LerLayoutOrigem(TAbsTransaction &pTransaction, int pLayout)
{
    TAbsQuery consulta;
    consulta.SetAbsDataBase(pTransaction.AbsDataBase());
    consulta.SetAbsTransaction(&pTransaction);
    consulta.SQL().SetText(u"select DESCRICAO, FK_CLIENTE from SYS_RELATORIO_ITEM where ID = :ID"_s);
    consulta.ParamByName(u"ID"_s).SetAsInteger(pLayout);
    consulta.Open();
    if (consulta.IsEmpty())
        throw TExceptionValidacao(u"Layout de origem %1 não encontrado!"_s.arg(pLayout));
    return { consulta.FieldByName(u"DESCRICAO"_s).AsString(), consulta.FieldByName(u"FK_CLIENTE"_s).AsVariant() };
}

} // namespace

TOtr_CopiaRelatorioSistema::TOtr_CopiaRelatorioSistema(QObject *AOwner)
    : QObject(AOwner)
{
}

TOtr_CopiaRelatorioSistema::~TOtr_CopiaRelatorioSistema()
{
    delete FRelDinamicoDestino;
    if (FTransacaoDestino) {
        FTransacaoDestino->Release();
        delete FTransacaoDestino;
    }
}

QString TOtr_CopiaRelatorioSistema::NomeLayout(
    const QString &pOrigem, int pCliente, const QString &pRazaoSocial, TDateTime pAgora)
{
    const QString prefixo = u"%1 - %2"_s.arg(pCliente).arg(pRazaoSocial.left(25));
    if (pOrigem.count(u'-') >= 2) {
        QString nome = pOrigem;
        return nome.replace(pOrigem.left(pOrigem.lastIndexOf(u'-')).trimmed(), prefixo);
    }
    QString carimbo = Rtl::DateTimeToStr(pAgora);
    carimbo.remove(u'/').remove(u':').replace(u' ', u'_');
    return prefixo + u" - COP_"_s + carimbo;
}

QString TOtr_CopiaRelatorioSistema::NomeRelatorio(
    const QString &pOrigem, const QString &pClienteOrigem, int pClienteDestino)
{
    QString nome = pOrigem;
    // The blank before the parenthesis goes with it.
    if (const qsizetype marca = nome.indexOf(u"("_s + pClienteOrigem + u")"_s); marca >= 0)
        nome = nome.left(qMax<qsizetype>(0, marca - 1));
    return nome + u" (%1)"_s.arg(pClienteDestino);
}

// A fix of the source's customer, not a change of the layout: it keeps its stamp. It is
// committed at once, whatever becomes of the copy.
void TOtr_CopiaRelatorioSistema::InformarClienteOrigem(int pLayoutOrigem, int pCliente)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    EmTransacao(*transacao, [&] {
        TCad_LayoutDinamico::ManterModificado(transacao.get());
        transacao->AbsDataBase()->ExecuteSQL(transacao.get(),
            u"UPDATE SYS_RELATORIO_ITEM SET FK_CLIENTE = ? WHERE ID = ?"_s,
            { Variant(pCliente), Variant(pLayoutOrigem) });
    });
    transacao->Release();
}

int TOtr_CopiaRelatorioSistema::CopiarLayout(
    TAbsTransaction &pTransaction, int pClienteDestino, int pLayoutOrigem, bool pEmRelatorio)
{
    if (pLayoutOrigem == 0)
        throw TExceptionValidacao(u"Layout de origem não informado!"_s);
    TAbsDataBase &bd = *pTransaction.AbsDataBase();
    const TLayoutOrigem origem = LerLayoutOrigem(pTransaction, pLayoutOrigem);
    if (!pEmRelatorio && origem.Cliente.IsNullOrEmpty()) {
        TPN_Mensagem::MessageBox(u"O layout origem não possui cliente vinculado! Por favor, selecione o cliente "
                                 "do layout origem na consulta a seguir."_s,
            u"Atenção"_s, MB_OK | MB_ICONWARNING);
        const int cliente = TPN_Consulta::Cliente(QString());
        if (cliente == 0)
            return 0;
        InformarClienteOrigem(pLayoutOrigem, cliente);
    }
    const QString razaoSocial = bd.GetLookup(Variant(pClienteDestino), u"ID"_s, u"CADASTRO"_s,
                                      u"RAZAO_SOCIAL"_s, QString(), &pTransaction, false)
                                    .AsString();
    const TDateTime agora = AgoraServidor();
    const int novo = bd.GetAutoIncrement(u"GEN_SYS_RELATORIO_ITEM"_s, &pTransaction);
    // The two stamps are the program's own text of the server's time; what comes from the
    // source (its name above all) is bound.
    bd.ExecuteSQL(&pTransaction,
        u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, MODIFICADO, "
        "DELETADO, LAYOUT, MODELO, FK_CLIENTE, STATUS, STATUS_ATU_CLIENTE, DATA_LIBERACAO)\r"
        "select cast(? as integer), a.FK_SYS_RELATORIO_PASTA, cast(? as varchar(60)), a.TAMANHO, a.TIPO, %1, "
        "a.DELETADO, a.LAYOUT, a.MODELO, cast(? as integer), a.STATUS, 1, '%2'\r"
        "From SYS_RELATORIO_ITEM a\r"
        "Where a.ID = ?"_s.arg(QString::number(agora, 'g', 15), Rtl::FormatDateTime(u"dd.mm.yyyy hh:nn:ss"_s, agora)),
        { Variant(novo), Variant(NomeLayout(origem.Descricao, pClienteDestino, razaoSocial, agora)),
            Variant(pClienteDestino), Variant(pLayoutOrigem) });
    return novo;
}

bool TOtr_CopiaRelatorioSistema::ExecutarLayoutDinamico(int pClienteDestino)
{
    if (pClienteDestino == 0)
        throw TExceptionValidacao(u"Cliente destino não informado!"_s);
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    const int novo = EmTransacao(
        *transacao, [&] { return CopiarLayout(*transacao, pClienteDestino, FIdLayoutParametrizado, false); });
    transacao->Release();
    TBaseDadosPadrao::BD()->CacheInvalidate(u"SYS_RELATORIO_ITEM"_s);
    return novo != 0;
}

void TOtr_CopiaRelatorioSistema::ExecutarRelDinamico(int pClienteDestino)
{
    if (FRelDinamicoID == 0)
        throw TExceptionValidacao(u"Id do relatório não encontrado!"_s);
    if (pClienteDestino == 0)
        throw TExceptionValidacao(u"Cliente destino não informado!"_s);
    std::unique_ptr<TCad_RelatorioDinamico> origem(TBaseSistema::Create<TCad_RelatorioDinamico>(nullptr));
    FRelDinamicoOrigem = origem.get();
    const auto esquecerOrigem = qScopeGuard([this] { FRelDinamicoOrigem = nullptr; });
    if (!FTransacaoDestino)
        FTransacaoDestino = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    if (!FRelDinamicoDestino) {
        FRelDinamicoDestino = TBaseSistema::Create<TCad_RelatorioDinamico>(FTransacaoDestino);
        FRelDinamicoFiltroDestino = FRelDinamicoDestino->Filtros();
    }
    origem->LoadFromDBChildrens({ Variant(FRelDinamicoID) });
    if (origem->DtSet()->IsEmpty())
        throw TExceptionValidacao(u"Id do relatório não encontrado!"_s);
    FTransacaoDestino->StartTransaction();
    try {
        const Variant layout = origem->Campo(u"FK_RELATORIO_ITEM"_s)->AsVariant();
        if (layout.IsNullOrEmpty() || layout.AsInteger() == 0)
            throw TExceptionValidacao(u"O relatório não possui layout!"_s);
        const int layoutNovo = CopiarLayout(*FTransacaoDestino, pClienteDestino, layout.AsInteger(), true);
        CopiarRegistro(layoutNovo, pClienteDestino, AgoraServidor());
        FTransacaoDestino->Commit();
    } catch (const std::exception &E) {
        while (FTransacaoDestino->InTransaction())
            FTransacaoDestino->Rollback();
        throw TExceptionErroInterno(u"Não foi possivel copiar o relatório!\r"_s + MensagemDaCausa(E));
    }
    TBaseDadosPadrao::BD()->CacheInvalidate(u"SYS_RELATORIO"_s);
}

void TOtr_CopiaRelatorioSistema::CopiarRegistro(int pLayoutNovo, int pClienteDestino, TDateTime pAgora)
{
    TAbsDtSet &relatorio = *FRelDinamicoOrigem->DtSet();
    FRelDinamicoDestino->Incluir();
    {
        const TEmManuseio manuseio(*FRelDinamicoDestino->DtSet());
        CopiarCampos(relatorio, *FRelDinamicoDestino->DtSet(), kForaDaCopiaRelatorio);
    }
    FRelDinamicoDestino->Campo(u"FK_CLIENTE"_s)->SetAsInteger(pClienteDestino);
    FRelDinamicoDestino->Campo(u"FK_RELATORIO_ITEM"_s)->SetAsInteger(pLayoutNovo);
    FRelDinamicoDestino->Campo(u"DESCRICAO"_s)
        ->SetAsString(NomeRelatorio(relatorio.FieldByName(u"DESCRICAO"_s).AsString(),
            relatorio.FieldByName(u"FK_CLIENTE"_s).AsString(), pClienteDestino));
    FRelDinamicoDestino->Campo(u"DATE_TIME"_s)->SetAsDateTime(pAgora);

    TAbsDtSet &filtros = *FRelDinamicoOrigem->Filtros()->DtSet();
    for (filtros.First(); !filtros.Eof(); filtros.Next()) {
        // Filters the source already holds are not checked again.
        FRelDinamicoFiltroDestino->Incluir();
        const TEmManuseio manuseio(*FRelDinamicoFiltroDestino->DtSet());
        CopiarCampos(filtros, *FRelDinamicoFiltroDestino->DtSet(), kForaDaCopiaFiltro);
        FRelDinamicoFiltroDestino->Gravar();
    }
    FRelDinamicoDestino->Gravar();
    FRelDinamicoDestino->SendToDB();
}
