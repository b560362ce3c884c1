#include "support/management/TOtr_GerenciamentoNovoSuporteAcompanhamento.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "support/setup/TCad_SuporteDepartamento.h"
#include "support/tickets/TNovoSuporteTextos.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kGrauMaximo = 6;
constexpr int kCanais = 5;

// Ordinary customer tickets whose ending lies in the period. Nearly every ticket is ordinary, so
// the kind ("+ 0") is kept off the index that starts with it: merged with the endings' range it
// only added reads, whatever the index statistics say.
const QString kTicketsDoPeriodo = u"n.DATA_FINAL >= :DataIni and n.DATA_FINAL < :DataFin "
                                  "and n.TIPO_SUPORTE + 0 = :TIPO_SUPORTE"_s;
// Attendance intervals whose own ending lies in the period, of ordinary customer tickets: each
// interval keeps its ticket's kind, so the month's intervals are read without their tickets.
const QString kIntervalosDoPeriodo = u"a.DATA_FINAL >= :DataIni and a.DATA_FINAL < :DataFin "
                                     "and a.TIPO_SUPORTE = :TIPO_SUPORTE"_s;

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

// Sum of the groups' counts over the number of groups, truncated; 0 without groups.
int MediaPorGrupo(qint64 pSoma, qint64 pGrupos)
{
    return pGrupos == 0 ? 0 : int(pSoma / pGrupos);
}

} // namespace

// One statement of a run: its text with the department condition on pCampoDepartamento when a
// department is chosen, opened with the period's parameters.
struct TOtr_GerenciamentoNovoSuporteAcompanhamento::TPasso {
    TAbsQuery &Leitura;
    int Departamento;
    TDateTime Inicio;
    TDateTime Fim;

    TAbsQuery &Abrir(const QString &pSelect, const QString &pCondicao, const QString &pCampoDepartamento,
        const QString &pFim = QString())
    {
        Leitura.Close();
        QString sql = pSelect + u"\nwhere "_s + pCondicao;
        const bool porDepartamento = Departamento != kTodosDepartamentos;
        if (porDepartamento)
            sql += u" and "_s + pCampoDepartamento + u" = :Departamento"_s;
        Leitura.SQL().SetText(sql + pFim);
        Leitura.ParamByName(u"DataIni"_s).SetAsDateTime(Inicio);
        Leitura.ParamByName(u"DataFin"_s).SetAsDateTime(Fim);
        Leitura.ParamByName(u"TIPO_SUPORTE"_s).SetAsInteger(int(TSuporteTipo::SupTp_Suporte));
        if (porDepartamento)
            Leitura.ParamByName(u"Departamento"_s).SetAsInteger(Departamento);
        Leitura.Open();
        return Leitura;
    }
};

TOtr_GerenciamentoNovoSuporteAcompanhamento::TOtr_GerenciamentoNovoSuporteAcompanhamento(QObject *AOwner)
    : QObject(AOwner)
{
    FCnsDepartamento = TBasePesquisa::Create<TCns_SuporteDepartamento>(this);
    FCnsDepartamento->Status = 0;
    FCnsDepartamento->Abrir();
}

TOtr_GerenciamentoNovoSuporteAcompanhamento::~TOtr_GerenciamentoNovoSuporteAcompanhamento() = default;

double TOtr_GerenciamentoNovoSuporteAcompanhamento::MediaDosIntervalos(TAbsQuery &pLeitura)
{
    int linhas = 0;
    qint64 soma = 0;
    TDateTime anterior = 0;
    for (pLeitura.First(); !pLeitura.Eof(); pLeitura.Next()) {
        const TDateTime momento = pLeitura.Fields(0)->AsDateTime();
        if (linhas > 0)
            soma += qAbs(Rtl::MilliSecondsBetween(anterior, momento)) / 1000;
        anterior = momento;
        ++linhas;
    }
    return linhas == 0 ? 0 : double(soma) / linhas;
}

void TOtr_GerenciamentoNovoSuporteAcompanhamento::ExecuteInformacoes(
    int pDepartamentoID, TDateTime pDataIni, TDateTime pDataFin)
{
    if (!FInformacoes)
        FInformacoes = std::make_unique<TInfoAcompanhamento>();
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> leitura(transacao->GetNewAbsQuery());
    TPasso passo { *leitura, pDepartamentoID, Rtl::DateOf(pDataIni), Rtl::IncDay(Rtl::DateOf(pDataFin), 1) };
    auto info = std::make_unique<TInfoAcompanhamento>();
    EmTransacao(*transacao, [&] {
        PorSuporte(passo, *info);
        IntervaloMedio(passo, *info);
        PercentuaisNoTempo(passo, *info);
        leitura->Close();
    });
    FInformacoes = std::move(info);
}

// Every figure of the tickets themselves from one read of the period's tickets grouped by state,
// grade, channel and hour of ending: the counts by state; the finished ones per hour of the day
// (hour groups count across the days, merged over the grades for the general mean) and per
// grade; the finished counts of each grade but 0; the tickets of each channel; the attendances
// per finished ticket, from the number of intervals each ticket keeps (a ticket without any
// counts in neither sum, as a join with its intervals would leave it out).
void TOtr_GerenciamentoNovoSuporteAcompanhamento::PorSuporte(TPasso &pPasso, TInfoAcompanhamento &pInfo)
{
    TAbsQuery &linhas
        = pPasso.Abrir(u"select n.STATUS, n.GRAU, n.CONTATADO_POR, extract(hour from n.DATA_FINAL) as HORA, "
                       "count(*) as QUANTIDADE, sum(n.CACHE_ATENDIMENTOS) as ATENDIMENTOS, "
                       "count(nullif(n.CACHE_ATENDIMENTOS, 0)) as COM_ATENDIMENTO from NEW_SUPORTE n"_s,
            kTicketsDoPeriodo, u"n.FK_CADASTRO_DEPARTAMENTO"_s, u"\ngroup by 1, 2, 3, 4"_s);
    for (int canal = 0; canal < kCanais; ++canal)
        pInfo.Contato.insert(canal, 0);
    QMap<int, int> porHora;
    QMap<int, QMap<int, int>> porGrauHora;
    qint64 atendimentos = 0;
    qint64 comAtendimento = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const int status = Inteiro(linhas.FieldByName(u"STATUS"_s));
        const int quantidade = linhas.FieldByName(u"QUANTIDADE"_s).AsInteger();
        const TField &grau = linhas.FieldByName(u"GRAU"_s);
        const TField &canal = linhas.FieldByName(u"CONTATADO_POR"_s);
        const bool finalizado = status == 3 || status == 4;
        pInfo.AtendimentoFinalizadoSucesso += status == 3 ? quantidade : 0;
        pInfo.AtendimentoFinalizadoSemSolucao += status == 4 ? quantidade : 0;
        pInfo.AtendimentoAguardando += status == 1 || status == 2 ? quantidade : 0;
        if (!canal.IsNull() && canal.AsInteger() >= 0 && canal.AsInteger() < kCanais)
            pInfo.Contato[canal.AsInteger()] += quantidade;
        const bool comGrau = !grau.IsNull() && grau.AsInteger() >= 0 && grau.AsInteger() <= kGrauMaximo;
        if (comGrau && grau.AsInteger() != 0) {
            TInfoAcompanhamentoTotalSuporte &total = pInfo.TotalSuporte[grau.AsInteger()];
            total.TotalSucesso += status == 3 ? quantidade : 0;
            total.TotalSemSolucao += status == 4 ? quantidade : 0;
        }
        if (!finalizado)
            continue;
        atendimentos += Inteiro(linhas.FieldByName(u"ATENDIMENTOS"_s));
        comAtendimento += Inteiro(linhas.FieldByName(u"COM_ATENDIMENTO"_s));
        const int hora = linhas.FieldByName(u"HORA"_s).AsInteger();
        porHora[hora] += quantidade;
        if (comGrau)
            porGrauHora[grau.AsInteger()][hora] += quantidade;
    }
    for (const TInfoAcompanhamentoTotalSuporte &total : std::as_const(pInfo.TotalSuporte)) {
        pInfo.TotalSuporteTotal += total.TotalSucesso + total.TotalSemSolucao;
        pInfo.TotalSuporteSucesso += total.TotalSucesso;
        pInfo.TotalSuporteSemSolucao += total.TotalSemSolucao;
    }
    const auto media = [](const QMap<int, int> &pHoras) {
        qint64 soma = 0;
        for (int quantidade : pHoras)
            soma += quantidade;
        return MediaPorGrupo(soma, pHoras.size());
    };
    pInfo.MediaSuporteHora = media(porHora);
    for (auto grau = porGrauHora.cbegin(); grau != porGrauHora.cend(); ++grau)
        pInfo.MediaAtendimento.insert(grau.key(), media(*grau));
    pInfo.MediaAtendimentos = MediaPorGrupo(atendimentos, comAtendimento);
}

// The period's condition keeps intervals with an ending only, so the newest endings are the
// newest of COALESCE(DATA_FINAL, DATA_INICIAL), read down the index of the endings.
void TOtr_GerenciamentoNovoSuporteAcompanhamento::IntervaloMedio(TPasso &pPasso, TInfoAcompanhamento &pInfo)
{
    TAbsQuery &linhas
        = pPasso.Abrir(u"select first 30 coalesce(a.DATA_FINAL, a.DATA_INICIAL) as MOMENTO "
                       "from NEW_SUPORTE_ATENDIMENTO a"_s,
            kIntervalosDoPeriodo, u"a.FK_CADASTRO_DEPARTAMENTO"_s, u"\norder by a.DATA_FINAL desc"_s);
    pInfo.TempoMedioEspera = MediaDosIntervalos(linhas);
}

// The limits are minutes: the interval's length is taken in seconds and set against the limit
// times sixty. Grade 0 and a grade without limit count in neither share. The few departments'
// limits are joined by hash ("+ 0" keeps their index out), not looked up once per interval.
void TOtr_GerenciamentoNovoSuporteAcompanhamento::PercentuaisNoTempo(
    TPasso &pPasso, TInfoAcompanhamento &pInfo)
{
    const QString limite = u"decode(a.GRAU, 1, SD.TEMPO_GRAU_1, 2, SD.TEMPO_GRAU_2, 3, SD.TEMPO_GRAU_3, "
                           "4, SD.TEMPO_GRAU_4, 5, SD.TEMPO_GRAU_5, 6, SD.TEMPO_GRAU_6) * 60"_s;
    const QString duracao = u"datediff(second from a.DATA_INICIAL to a.DATA_FINAL)"_s;
    TAbsQuery &linhas = pPasso.Abrir(u"select a.GRAU, "
                                     "sum(iif("_s
            + duracao + u" <= "_s + limite + u", 1, 0)) * 100 / count(*) as NO_TEMPO, sum(iif("_s + duracao
            + u" > "_s + limite
            + u", 1, 0)) * 100 / count(*) as ACIMA_TEMPO "
              "from NEW_SUPORTE_ATENDIMENTO a "
              "join SUPORTE_DEPARTAMENTO SD on SD.FK_CADASTRO_DEPARTAMENTO + 0 = a.FK_CADASTRO_DEPARTAMENTO"_s,
        kIntervalosDoPeriodo, u"a.FK_CADASTRO_DEPARTAMENTO"_s, u"\ngroup by 1"_s);
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        if (!linhas.FieldByName(u"GRAU"_s).IsNull())
            pInfo.PercentuaLSuporte.insert(linhas.FieldByName(u"GRAU"_s).AsInteger(),
                { double(Inteiro(linhas.FieldByName(u"NO_TEMPO"_s))),
                    double(Inteiro(linhas.FieldByName(u"ACIMA_TEMPO"_s))) });
}
