#include "agenda/timeclock/TDMRel_CartaoPontoPortaria1510.h"

#include "agenda/TCns_Feriado.h"
#include "agenda/TCns_REPHorarioDias.h"
#include "agenda/THorarioPonto.h"
#include "agenda/timeclock/TPontoTextos.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"

#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString kTitulo = u"Cartão Ponto Eletrônico"_s;
constexpr double kLargura = 282;
constexpr double kLinha = 3.572;
constexpr double kFonte = 6.5;

// Columns of the day table, in millimetres from the left edge.
constexpr double kColDia = 0, kLargDia = 22;
constexpr double kColMarcacoes = 22, kLargMarcacoes = 40;
constexpr double kColJornada = 62, kLargSlot = 11;
constexpr double kColTratamento = 128, kLargHorario = 10, kLargOcorrencia = 8, kLargMotivo = 40;
constexpr double kColTotais = 186, kLargTotal = 12;

const QString kChaveCartao = u"LKP_APURACAO_ID;LKP_FUNCIONARIO_ID"_s;

QString Agregado(const QString &pFuncao, const QString &pCampo, const QString &pAlias)
{
    return u"%1(RAFD.%2) %3"_s.arg(pFuncao, pCampo, pAlias);
}

// The six schedule times of the day rows, as their maxima.
QString HorariosMaximos(bool pComoHora)
{
    QStringList colunas;
    for (int par = 1; par <= 3; ++par)
        for (const char *lado : { "ENTRADA", "SAIDA" }) {
            const QString campo = u"HOR_%1_%2"_s.arg(QLatin1String(lado)).arg(par);
            const QString alias = u"%1%2"_s.arg(QLatin1String(lado)).arg(par);
            colunas << (pComoHora ? u"cast(max(RAFD.%1) as time) %2"_s.arg(campo, alias)
                                  : Agregado(u"max"_s, campo, alias));
        }
    return colunas.join(u", "_s);
}

// The workload in seconds: the three pairs of the schedule, a pair not set counting 0.
QString CargaHoraria()
{
    QStringList pares;
    for (int par = 1; par <= 3; ++par)
        pares << u"coalesce(datediff(second from max(RAFD.HOR_ENTRADA_%1) to max(RAFD.HOR_SAIDA_%1)), 0)"_s
                     .arg(par);
    return pares.join(u" + "_s) + u" CARGA_HORARIA"_s;
}

// The pattern of a shift day: its kind of day and its six times.
QString PadraoTurno()
{
    QStringList partes { u"coalesce(RAFD.HOR_HE_TIPO, 0)"_s };
    for (int par = 1; par <= 3; ++par)
        for (const char *lado : { "ENTRADA", "SAIDA" })
            partes << u"coalesce(cast(cast(RAFD.HOR_%1_%2 as time) as varchar(13)), '')"_s
                          .arg(QLatin1String(lado))
                          .arg(par);
    return partes.join(u" || ' - ' || "_s);
}

const QString kDiasDaApuracao
    = u"from REPN_APURACAO_FUNCIONARIO RAF\n"
      "inner join REPN_APURACAO RA on (RA.ID = RAF.FK_REPN_APURACAO)\n"
      "inner join REPN_APURACAO_FUNCIONARIO_DIA RAFD on (RAFD.FK_REPN_APURACAO_FUNC = RAF.ID)\n"
      "inner join CADASTRO CAD on (CAD.ID = RAF.FK_FUNCIONARIO)\n"_s;

// pCampo of the first detail row of the master's current row; null without one.
Variant ValorDetalhe(TRptPipeline *pPipeline, const QString &pCampo)
{
    const std::vector<int> linhas = pPipeline->CurrentRows();
    if (linhas.empty())
        return Variant();
    pPipeline->MoveTo(linhas.front());
    return pPipeline->Value(pCampo);
}

QString DiaSemanaCurto(int pDia)
{
    static const QStringList dias { u"Dom"_s, u"Seg"_s, u"Ter"_s, u"Qua"_s, u"Qui"_s, u"Sex"_s, u"Sab"_s };
    return pDia >= 1 && pDia <= 7 ? dias[pDia - 1] : QString();
}

// A whole number of a field, 0 when it is null.
qint64 Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInt64();
}

QString HoraDoHorario(const Variant &pValor)
{
    if (pValor.IsNullOrEmpty())
        return QString();
    const THorarioPonto hora(pValor.AsDateTime());
    return hora.Usado() ? hora.Texto() : QString();
}

TRptLabel *Rotulo(TRptBand &pBanda, const QString &pNome, const QString &pTexto, double pEsquerda,
    double pTopo, double pLargura, bool pNegrito = false,
    Qt::Alignment pAlinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *rotulo = pBanda.Add<TRptLabel>(pNome, pEsquerda, pTopo, pLargura, kLinha);
    rotulo->Caption = pTexto;
    rotulo->Font.SizePt = kFonte;
    rotulo->Font.Bold = pNegrito;
    rotulo->Alignment = pAlinhamento;
    return rotulo;
}

TRptDBText *Campo(TRptBand &pBanda, TRptPipeline *pPipeline, const QString &pCampo, double pEsquerda,
    double pTopo, double pLargura, Qt::Alignment pAlinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *texto = pBanda.Add<TRptDBText>(u"ppDBText_"_s + pCampo, pEsquerda, pTopo, pLargura, kLinha);
    texto->Pipeline = pPipeline;
    texto->FieldName = pCampo;
    texto->Font.SizePt = kFonte;
    texto->Alignment = pAlinhamento;
    return texto;
}

} // namespace

TDMRel_CartaoPontoPortaria1510::TDMRel_CartaoPontoPortaria1510(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_CartaoPontoPortaria1510"_s);
    Trans()->AddReadOnly();
    FQuery = NovaQuery(u"FQuery"_s);
    FQueryMarcacao = NovaQuery(u"FQueryMarcacao"_s);
    FQueryMarcacaoDias = NovaQuery(u"FQueryMarcacaoDias"_s);
    FQueryBatidas = NovaQuery(u"FQueryBatidas"_s);
    FQueryAlteracoesBatidas = NovaQuery(u"FQueryAlteracoesBatidas"_s);
    FQueryHorarioNormal = NovaQuery(u"FQueryHorarioNormal"_s);
    FQueryHorarioTurno = NovaQuery(u"FQueryHorarioTurno"_s);
    FQueryHorarioTurnoDias = NovaQuery(u"FQueryHorarioTurnoDias"_s);
    FQueryObservacoesAfastamento = NovaQuery(u"FQueryObservacoesAfastamento"_s);

    FPipeCartoes = NovoPipeline(u"ppDBPipeline_Cartoes"_s, FQuery);
    FPipeMarcacao = NovoPipeline(u"ppDBPipeline_Marcacao"_s, FQueryMarcacao);
    FPipeMarcacao->SetMaster(FPipeCartoes, kChaveCartao, kChaveCartao);
    FPipeMarcacaoDias = NovoPipeline(u"ppDBPipeline_MarcacaoDias"_s, FQueryMarcacaoDias);
    FPipeMarcacaoDias->SetMaster(FPipeMarcacao, u"LKP_APURACAO_DIA_ID"_s, u"LKP_APURACAO_DIA_ID"_s);
    FPipeBatidas = NovoPipeline(u"ppDBPipeline_Batidas"_s, FQueryBatidas);
    FPipeBatidas->SetMaster(FPipeMarcacao, u"FK_FUNCIONARIO;DATA_REF"_s, u"LKP_FUNCIONARIO_ID;DATA"_s);
    FPipeAlteracoes = NovoPipeline(u"ppDBPipeline_Alteracoes"_s, FQueryAlteracoesBatidas);
    FPipeAlteracoes->SetMaster(FPipeMarcacao, u"FK_FUNCIONARIO;DATA_REF"_s, u"LKP_FUNCIONARIO_ID;DATA"_s);
    FPipeHorarioNormal = NovoPipeline(u"ppDBPipeline_HorarioNormal"_s, FQueryHorarioNormal);
    FPipeHorarioNormal->SetMaster(FPipeCartoes, kChaveCartao, kChaveCartao);
    FPipeHorarioTurno = NovoPipeline(u"ppDBPipeline_HorarioTurno"_s, FQueryHorarioTurno);
    FPipeHorarioTurno->SetMaster(FPipeCartoes, kChaveCartao, kChaveCartao);
    FPipeHorarioTurnoDias = NovoPipeline(u"ppDBPipeline_HorarioTurnoDias"_s, FQueryHorarioTurnoDias);
    FPipeHorarioTurnoDias->SetMaster(FPipeHorarioTurno, kChaveCartao + u";LKP_TURNO_AGRUPAMENTO"_s,
        kChaveCartao + u";LKP_TURNO_AGRUPAMENTO"_s);
    FPipeObservacoes = NovoPipeline(u"ppDBPipeline_Observacoes"_s, FQueryObservacoesAfastamento);
    FPipeObservacoes->SetMaster(FPipeCartoes, u"FK_FUNCIONARIO"_s, u"LKP_FUNCIONARIO_ID"_s);

    FConsultaHorario = TBaseConsulta::Create<TCns_REPHorarioDias>(this);
    FConsultaFeriado = TBasePesquisa::Create<TCns_Feriado>(this);

    ppRep_Cartao = NovoRelatorio(u"ppRep_Cartao"_s, true);
    MontarLayout();
}

TDMRel_CartaoPontoPortaria1510::~TDMRel_CartaoPontoPortaria1510() = default;

bool TDMRel_CartaoPontoPortaria1510::verFeriado(TDateTime pDate)
{
    TDataSet &feriados = *FConsultaFeriado->DtSet();
    if (!feriados.Active()) {
        FConsultaFeriado->EMPRESA = EmpID;
        FConsultaFeriado->Abrir();
    }
    const QDate dia = Rtl::ToQDate(pDate);
    return feriados.Locate(u"DATA"_s, Variant(u"%1/%2/%3"_s.arg(dia.day()).arg(dia.month()).arg(dia.year())));
}

// ---- statements

// The restriction of the tally rows: the tally, the per-employee rows and the employees.
QString TDMRel_CartaoPontoPortaria1510::FiltroDias(bool pComHorario) const
{
    QString filtro;
    if (Apuracao != 0)
        TPN_DataBase::FiltraNro(filtro, u"RA.ID"_s, Apuracao, TNumericoFiltro::Igual, true);
    if (!Apuracoes.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"RAF.ID"_s, &Apuracoes, true);
    if (!UserID.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"RAF.FK_FUNCIONARIO"_s, &UserID, true);
    if (pComHorario)
        TPN_DataBase::Filtro(filtro, u"H.TIPO_HORARIO = 1"_s, true);
    return filtro;
}

// The punches of the employees whose tally rows are printed, in the period of the cards.
QString TDMRel_CartaoPontoPortaria1510::FiltroBatidas(const QString &pData) const
{
    QString filtro;
    if (!UserID.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"R.FK_FUNCIONARIO"_s, &UserID, true);
    if (Apuracao != 0 || !Apuracoes.isEmpty()) {
        QString tally;
        if (Apuracao != 0)
            TPN_DataBase::FiltraNro(tally, u"RAF.FK_REPN_APURACAO"_s, Apuracao, TNumericoFiltro::Igual, true);
        if (!Apuracoes.isEmpty())
            TPN_DataBase::FiltraNros(tally, u"RAF.ID"_s, &Apuracoes, true);
        TPN_DataBase::Filtro(filtro,
            u"exists (select 1 from REPN_APURACAO_FUNCIONARIO RAF where RAF.FK_FUNCIONARIO = R.FK_FUNCIONARIO and "_s
                + tally + u')',
            true);
    }
    if (FDataIni != 0 && FDataFim != 0)
        TPN_DataBase::FiltraData(filtro, pData, FDataIni, FDataFim);
    return filtro;
}

QString TDMRel_CartaoPontoPortaria1510::SqlCartoes() const
{
    QString filtro;
    if (!UserID.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"CADF.FK_CADASTRO"_s, &UserID, true);
    if (EmpID != 0)
        TPN_DataBase::FiltraNro(filtro, u"EMP.ID"_s, EmpID, TNumericoFiltro::Igual, true);
    if (Apuracao != 0)
        TPN_DataBase::FiltraNro(filtro, u"RAF.FK_REPN_APURACAO"_s, Apuracao, TNumericoFiltro::Igual, true);
    if (!Apuracoes.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"RAF.ID"_s, &Apuracoes, true);
    const QString sql
        = u"select RA.ID LKP_APURACAO_ID, EMP.RAZAO_SOCIAL LKP_EMPRESA, EMP.FANTASIA LKP_FANTASIA,\n"
          "  EMP.CNPJ_CPF CNPJ_EMPRESA, EMP.INSCRICAO_RG,\n"
          "  case when coalesce(ENDE.TIPO, '') <> '' then ENDE.TIPO || ' ' else '' end\n"
          "    || coalesce(ENDE.LOGRADOURO, '') || ', ' || coalesce(ENDE.NUMERO, '') || ' - '\n"
          "    || case when coalesce(ENDE.COMPLEMENTO, '') <> '' then ENDE.COMPLEMENTO || ' - ' else '' end\n"
          "    || coalesce(ENDE.BAIRRO, '') || ', ' || coalesce(ENDE.CIDADE, '') || ' - ' || "
          "coalesce(ENDE.UF, '')\n"
          "    ENDERECO_EMPRESA,\n"
          "  CAD.RAZAO_SOCIAL LKP_FUNCIONARIO, CAD.ID LKP_FUNCIONARIO_ID, CAD.CNPJ_CPF CPF, CAD.OBSERVACAO,\n"
          "  RAF.FK_HORARIO, CADF.PIS PIS_FUNCIONARIO, CADF.DATA_ADMISSAO ADM_FUNCIONARIO,\n"
          "  CADF.DATA_DEMISSAO DEM_FUNCIONARIO, CADF.MATRICULA, CADF.CTPS, FUNC.DESCRICAO "
          "CARGO_FUNCIONARIO,\n"
          "  DEP.DESCRICAO DEPARTAMENTO, CADF.ID ID_USUARIO, RA.STATUS APURACAO_STATUS, RA.DATA_INI, "
          "RA.DATA_FIM\n"
          "from CADASTRO_FUNCIONARIO CADF\n"
          "inner join CADASTRO CAD on (CAD.ID = CADF.FK_CADASTRO)\n"
          "inner join REPN_APURACAO_FUNCIONARIO RAF on (RAF.FK_FUNCIONARIO = CAD.ID)\n"
          "inner join REPN_APURACAO RA on (RA.ID = RAF.FK_REPN_APURACAO)\n"
          "left join CADASTRO_DEPARTAMENTO DEP on (DEP.ID = CADF.FK_DEPARTAMENTO)\n"
          "left join CADASTRO_FUNCAO FUNC on (FUNC.ID = CADF.FK_FUNCAO)\n"
          "left join CADASTRO EMP on (EMP.ID = CAD.FK_EMPRESA)\n"
          "left join CADASTRO_ENDERECO ENDE on (ENDE.FK_CADASTRO = EMP.ID and ENDE.TIPO_ENDERECO = 0)"_s;
    return ComCondicao(sql, filtro) + u"\norder by RA.ID, CAD.RAZAO_SOCIAL"_s;
}

QString TDMRel_CartaoPontoPortaria1510::SqlMarcacao() const
{
    // The balances exist only for a schedule that keeps an hour bank. The period's balance is
    // the same on every day of a card: it is asked once per card, in the first stream.
    const QString total
        = ComCondicao(u"select RAF.ID RAF_ID, (select SALDO from SP_GET_BANCO_HORAS_DATA("
                      "RA.FK_EMPRESA, RAF.FK_FUNCIONARIO, '01/10/1900', RA.DATA_FIM, 'N')) SALDO\n"
                      "  from REPN_APURACAO_FUNCIONARIO RAF\n"
                      "  inner join REPN_APURACAO RA on (RA.ID = RAF.FK_REPN_APURACAO)"_s,
            FiltroDias(false));
    const QString sql
        = u"select distinct RA.ID LKP_APURACAO_ID, RAF.FK_FUNCIONARIO LKP_FUNCIONARIO_ID, RAFD.DIA DATA,\n"
          "  RAFD.ID LKP_APURACAO_DIA_ID, RA.FK_EMPRESA LKP_EMPRESA_ID, RA.DATA_INI, RA.DATA_FIM,\n"
          "  RAF.TOTAL_H_TRABALHADAS TOTAL_TRABALHADA, RAF.TOTAL_H_FALTA TOTAL_FALTA,\n"
          "  RAF.TOTAL_H_NORTURNO TOTAL_NOTURNO, RAF.TOTAL_H_EXTRA_1 TOTAL_EXTRA_1, RAF.TOTAL_H_EXTRA_2 "
          "TOTAL_EXTRA_2,\n"
          "  RAF.TOTAL_H_BANCO_HORAS TOTAL_BANCO_HORAS, RAFD.HORA_TRABALHADAS TRABALHADA, RAFD.HORA_FALTA "
          "FALTA,\n"
          "  RAFD.HORA_EXTRA_1 EXTRA_1, RAFD.HORA_EXTRA_2 EXTRA_2, RAFD.HORA_NORTURNO NOTURNO,\n"
          "  RAFD.HORA_BANCO_HORAS BANCO_HORAS, RAFD.HORA_ABONO ABONO, RAFD.HOR_HE_TIPO HE_TIPO,\n"
          "  extract(weekday from RAFD.DIA) + 1 CH,\n"
          "  case when RpnHr.TIPO_BANCO_EXTRA <> 3 then (select SALDO from SP_GET_BANCO_HORAS_DATA(\n"
          "    RA.FK_EMPRESA, RAF.FK_FUNCIONARIO, '01/01/1900', RAFD.DIA, 'N')) end SALDO,\n"
          "  case when RpnHr.TIPO_BANCO_EXTRA <> 3 then TOT.SALDO end SALDO_TOTAL\n"
          "from ("_s
        + total
        + u") TOT\n"
          "inner join REPN_APURACAO_FUNCIONARIO RAF on (RAF.ID = TOT.RAF_ID)\n"
          "inner join REPN_APURACAO RA on (RA.ID = RAF.FK_REPN_APURACAO)\n"
          "inner join REPN_APURACAO_FUNCIONARIO_DIA RAFD on (RAFD.FK_REPN_APURACAO_FUNC = RAF.ID)\n"
          "inner join CADASTRO CAD on (CAD.ID = RAF.FK_FUNCIONARIO)\n"
          "left join CADASTRO_FUNCIONARIO CADF on (CADF.FK_CADASTRO = CAD.ID)\n"
          "left join REPN_HORARIO RpnHr on (RpnHr.ID = CADF.FK_REPN_HORARIO)"_s;
    return ComCondicao(sql, FiltroDias(false)) + u"\norder by 1, 2, 3"_s;
}

QString TDMRel_CartaoPontoPortaria1510::SqlMarcacaoDias() const
{
    QStringList colunas, juncoes;
    for (int n = 1; n <= 12; ++n) {
        colunas << u"B%1.HORA BT_%1, B%1.STATUS BTS_%1, B%1.TIPO BTT_%1"_s.arg(n);
        juncoes << u"left join REPN_BATIDA B%1 on (B%1.ID = RAFD.FK_REPN_BATIDA_%1)"_s.arg(n);
    }
    const QString sql = u"select RA.ID LKP_APURACAO_ID, RAFD.DIA DATA, RAFD.ID LKP_APURACAO_DIA_ID,\n  "_s
        + colunas.join(u",\n  "_s) + u'\n' + kDiasDaApuracao + juncoes.join(u'\n');
    return ComCondicao(sql, FiltroDias(false)) + u"\norder by RAFD.ID"_s;
}

QString TDMRel_CartaoPontoPortaria1510::SqlBatidas() const
{
    QString filtro = FiltroBatidas(u"coalesce(R.DATA_REF, R.DATA)"_s);
    TPN_DataBase::Filtro(filtro, u"R.STATUS in (0, 2)"_s, true);
    return u"select B.FK_FUNCIONARIO, B.DATA_REF, list(B.HORASTR, '-') HORA from (\n"
           "  select R.FK_FUNCIONARIO, coalesce(R.DATA_REF, R.DATA) DATA_REF,\n"
           "    extract(hour from R.HORA) || ':' || lpad(extract(minute from R.HORA), 2, '0') HORASTR\n"
           "  from REPN_BATIDA R\n"
           "  where "_s
        + filtro
        + u"\n  order by 1, 2, R.HORA) B\n"
          "group by B.FK_FUNCIONARIO, B.DATA_REF\n"
          "order by B.FK_FUNCIONARIO, B.DATA_REF"_s;
}

QString TDMRel_CartaoPontoPortaria1510::SqlAlteracoes() const
{
    QString filtro = FiltroBatidas(u"R.DATA_REF"_s);
    TPN_DataBase::Filtro(filtro, u"R.STATUS in (1, 2) and not R.TIPO in (4, 2)"_s, true);
    return u"select R.FK_FUNCIONARIO, R.DATA_REF, R.DATA, R.HORA, R.STATUS, R.TIPO, R.JUSTIFICATIVA\n"
           "from REPN_BATIDA R\n"
           "where "_s
        + filtro + u"\norder by R.FK_FUNCIONARIO, R.DATA_REF, R.DATA, R.HORA"_s;
}

QString TDMRel_CartaoPontoPortaria1510::SqlHorarioNormal() const
{
    const QString sql
        = u"select RA.ID LKP_APURACAO_ID, RAF.FK_FUNCIONARIO LKP_FUNCIONARIO_ID,\n"
          "  RAFD.HOR_DIA_SEMANA DIA_SEMANA, H.TIPO_HORARIO, H.TIPO_BANCO_EXTRA, H.TIPO_BANCO_FALTA,\n  "_s
        + HorariosMaximos(false) + u",\n  "_s + CargaHoraria() + u'\n' + kDiasDaApuracao
        + u"inner join REPN_HORARIO H on (H.ID = RAF.FK_HORARIO)"_s;
    return ComCondicao(sql, FiltroDias(false)) + u"\ngroup by 1, 2, 3, 4, 5, 6\norder by 1, 2, 3"_s;
}

// One row per shift day; the days of one pattern follow each other.
QString TDMRel_CartaoPontoPortaria1510::SqlHorarioTurno() const
{
    const QString sql
        = u"select RA.ID LKP_APURACAO_ID, RAF.FK_FUNCIONARIO LKP_FUNCIONARIO_ID, H.TIPO_HORARIO,\n"
          "  RAFD.DIA, RAFD.HOR_HE_TIPO, "_s
        + PadraoTurno() + u" LKP_TURNO_AGRUPAMENTO,\n  "_s + HorariosMaximos(true) + u",\n  "_s
        + CargaHoraria() + u'\n' + kDiasDaApuracao
        + u"inner join REPN_HORARIO H on (H.ID = RAF.FK_HORARIO)"_s;
    return ComCondicao(sql, FiltroDias(true))
        + u"\ngroup by 1, 2, 3, 4, 5, 6\norder by 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 4"_s;
}

QString TDMRel_CartaoPontoPortaria1510::SqlObservacoes() const
{
    QString tally;
    if (Apuracao != 0)
        TPN_DataBase::FiltraNro(tally, u"RA.ID"_s, Apuracao, TNumericoFiltro::Igual, true);
    if (!Apuracoes.isEmpty())
        TPN_DataBase::FiltraNros(tally, u"RAF.ID"_s, &Apuracoes, true);
    if (EmpID != 0)
        TPN_DataBase::FiltraNro(tally, u"RA.FK_EMPRESA"_s, EmpID, TNumericoFiltro::Igual, true);
    TPN_DataBase::Filtro(tally,
        u"J.DATA_HORA_INI < dateadd(1 day to cast(RA.DATA_FIM as timestamp)) and "
        "J.DATA_HORA_FIM >= cast(RA.DATA_INI as timestamp)"_s,
        true);
    QString filtro;
    TPN_DataBase::Filtro(filtro, u"J.TIPO in (2, 1, 0)"_s, true);
    if (!UserID.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"J.FK_FUNCIONARIO"_s, &UserID, true);
    TPN_DataBase::Filtro(filtro,
        u"exists (select 1 from REPN_APURACAO_FUNCIONARIO RAF\n"
        "  inner join REPN_APURACAO RA on (RA.ID = RAF.FK_REPN_APURACAO)\n"
        "  where RAF.FK_FUNCIONARIO = J.FK_FUNCIONARIO and "_s
            + tally + u')',
        true);
    // A medical certificate counts only when a punch was justified with it.
    TPN_DataBase::Filtro(filtro,
        u"J.TIPO <> 2 or exists (select 1 from REPN_BATIDA B where B.FK_REPN_JUSTIFICATIVA = J.ID)"_s, true);
    return u"select J.FK_FUNCIONARIO, J.TIPO, J.ID, J.DATA_HORA_INI, J.DATA_HORA_FIM\n"
           "from REPN_JUSTIFICATIVA J\n"
           "where "_s
        + filtro + u"\norder by J.FK_FUNCIONARIO, J.TIPO, J.DATA_HORA_INI, J.ID"_s;
}

// ---- loading

void TDMRel_CartaoPontoPortaria1510::Abrir(TAbsQuery *pQuery, const QString &pSql)
{
    pQuery->Close();
    pQuery->SQL().SetText(pSql);
    pQuery->Open();
}

void TDMRel_CartaoPontoPortaria1510::CarregaDtSet()
{
    if (!FQuery->Active())
        Abrir(FQuery, SqlCartoes());
    FDataIni = 0;
    FDataFim = 0;
    for (FQuery->First(); !FQuery->Eof(); FQuery->Next()) {
        const TDate inicio = FQuery->FieldByName(u"DATA_INI"_s).AsDateTime();
        const TDate fim = FQuery->FieldByName(u"DATA_FIM"_s).AsDateTime();
        if (FDataIni == 0 || inicio < FDataIni)
            FDataIni = inicio;
        if (fim > FDataFim)
            FDataFim = fim;
    }
    FQuery->First();
    CarregarObservacoesAfastamento();
    Abrir(FQueryMarcacao, SqlMarcacao());
    Abrir(FQueryMarcacaoDias, SqlMarcacaoDias());
    Abrir(FQueryBatidas, SqlBatidas());
    Abrir(FQueryAlteracoesBatidas, SqlAlteracoes());
    Abrir(FQueryHorarioNormal, SqlHorarioNormal());
    Abrir(FQueryHorarioTurno, SqlHorarioTurno());
    Abrir(FQueryHorarioTurnoDias, SqlHorarioTurno());
    SomarAbonos();
}

void TDMRel_CartaoPontoPortaria1510::CarregarObservacoesAfastamento()
{
    FQuantidadeObservacoesPorFuncionario.clear();
    FObservacoes.clear();
    Abrir(FQueryObservacoesAfastamento, SqlObservacoes());
    TAbsQuery &notas = *FQueryObservacoesAfastamento;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const int funcionario = notas.FieldByName(u"FK_FUNCIONARIO"_s).AsInteger();
        ++FQuantidadeObservacoesPorFuncionario[funcionario];
        FObservacoes[funcionario] << TextoObservacao(notas.FieldByName(u"TIPO"_s).AsInteger(),
            notas.FieldByName(u"DATA_HORA_INI"_s).AsDateTime(),
            notas.FieldByName(u"DATA_HORA_FIM"_s).AsDateTime());
    }
    notas.First();
}

// The allowance of the totals line is the period's: the sum of the card's days.
void TDMRel_CartaoPontoPortaria1510::SomarAbonos()
{
    FAbonos.clear();
    TAbsQuery &dias = *FQueryMarcacao;
    for (dias.First(); !dias.Eof(); dias.Next()) {
        const QString chave = dias.FieldByName(u"LKP_APURACAO_ID"_s).AsString() + u'/'
            + dias.FieldByName(u"LKP_FUNCIONARIO_ID"_s).AsString();
        const TField &abono = dias.FieldByName(u"ABONO"_s);
        FAbonos[chave] += abono.IsNull() ? 0 : abono.AsDateTime();
    }
    dias.First();
}

void TDMRel_CartaoPontoPortaria1510::Gerar()
{
    IniciarTransacao();
    Abrir(FQuery, SqlCartoes());
    CarregaDtSet();
    Entregar(*ppRep_Cartao, kTitulo);
}

QString TDMRel_CartaoPontoPortaria1510::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    IniciarTransacao();
    Abrir(FQuery, SqlCartoes());
    CarregaDtSet();
    return EntregarArquivo(*ppRep_Cartao, kTitulo, pPasta, pFormato);
}

// ---- texts

QString TDMRel_CartaoPontoPortaria1510::getHora(TDateTime pDuracao)
{
    return TPontoTextos::Hora(pDuracao);
}

QString TDMRel_CartaoPontoPortaria1510::getHoraCentesimal(TDateTime pDuracao)
{
    return TPontoTextos::HoraCentesimal(pDuracao);
}

QString TDMRel_CartaoPontoPortaria1510::GetTextCargaHoraria(qint64 pSegundos)
{
    return TPontoTextos::CargaHoraria(pSegundos);
}

QString TDMRel_CartaoPontoPortaria1510::TextoBatida(
    const Variant &pHora, const Variant &pStatus, const Variant &pTipo, bool *pVermelho)
{
    if (pVermelho)
        *pVermelho = false;
    const qint64 tipo = Inteiro(pTipo);
    if (tipo == 2 || tipo == 4)
        return u"-"_s;
    if (pHora.IsNullOrEmpty())
        return u"--"_s;
    if (pVermelho)
        *pVermelho = Inteiro(pStatus) != 0;
    return Rtl::FormatDateTime(u"hh:nn"_s, pHora.AsDateTime());
}

QString TDMRel_CartaoPontoPortaria1510::Ocorrencia(int pTipo, int pStatus)
{
    if (pTipo == 1 || pTipo == 2 || pTipo == 4 || pStatus == 1)
        return u"I"_s;
    if (pStatus == 2 || pStatus == 3)
        return u"D"_s;
    return QString();
}

QString TDMRel_CartaoPontoPortaria1510::TextoObservacao(int pTipo, TDateTime pInicio, TDateTime pFim)
{
    const auto data = [](TDateTime pValor) { return Rtl::FormatDateTime(u"dd/mm/yyyy"_s, pValor); };
    const auto hora = [](TDateTime pValor) { return Rtl::FormatDateTime(u"hh:nn"_s, pValor); };
    if (pTipo == 2) {
        if (Rtl::DateOf(pInicio) != Rtl::DateOf(pFim))
            return u"Atestado de "_s + data(pInicio) + u" às "_s + hora(pInicio) + u" a "_s + data(pFim)
                + u" às "_s + hora(pFim);
        return u"Atestado "_s + data(pInicio) + u" das "_s + hora(pInicio) + u" as "_s + hora(pFim);
    }
    if (pTipo == 1)
        return u"Férias de "_s + data(pInicio) + u" a "_s + data(pFim);
    return u"Afastamento de "_s + data(pInicio) + u" a "_s + data(pFim);
}

QString TDMRel_CartaoPontoPortaria1510::TextoDia(TDateTime pData, int pDia)
{
    static const QStringList dias { u"DOM"_s, u"SEG"_s, u"TER"_s, u"QUA"_s, u"QUI"_s, u"SEX"_s, u"SAB"_s };
    return Rtl::FormatDateTime(u"dd/mm/yyyy"_s, pData) + u" - "_s
        + (pDia >= 1 && pDia <= 7 ? dias[pDia - 1] : QString());
}

// ---- layout

QString TDMRel_CartaoPontoPortaria1510::CartaoAtual() const
{
    return FPipeCartoes->Value(u"LKP_APURACAO_ID"_s).AsString() + u'/'
        + FPipeCartoes->Value(u"LKP_FUNCIONARIO_ID"_s).AsString();
}

QString TDMRel_CartaoPontoPortaria1510::TextoPagina()
{
    const QString cartao = CartaoAtual();
    const int pagina = ppRep_Cartao->PageNo();
    if (cartao != FCartaoPagina) {
        FCartaoPagina = cartao;
        FPrimeiraPagina = pagina;
    }
    const int numero = pagina - FPrimeiraPagina + 1;
    if (ppRep_Cartao->Pass() == 1) {
        FPaginasCartao[cartao] = qMax(FPaginasCartao.value(cartao), numero);
        return u"Página %1"_s.arg(numero);
    }
    // A draft of the first page comes before any count.
    if (ppRep_Cartao->PageCount() == 0)
        return u"Página %1 de ?"_s.arg(numero);
    return u"Página %1 de %2"_s.arg(numero).arg(qMax(numero, FPaginasCartao.value(cartao)));
}

void TDMRel_CartaoPontoPortaria1510::MontarLayout()
{
    TRptReport &rel = *ppRep_Cartao;
    rel.SetDataPipeline(FPipeCartoes);
    rel.PageSetup.MarginsMm = QMarginsF(6.35, 3.0, 6.35, 3.35);
    rel.OnStartPass = [this](TRptReport &pRel) {
        FCartaoPagina.clear();
        FPrimeiraPagina = 0;
        if (pRel.Pass() == 1)
            FPaginasCartao.clear();
    };
    const auto cartao = [this] { return Variant(CartaoAtual()); };
    TRptGroup *grupo = rel.AddGroup(u"ppGroup_Cartao"_s);
    grupo->BreakFunction = cartao;
    grupo->NewPage = true;
    grupo->ReprintHeader = true;
    MontarCabecalho(*grupo->Header());
    MontarRodape(*grupo->Footer());
    TRptGroup *horarios = rel.AddGroup(u"ppGroup_Horarios"_s);
    horarios->BreakFunction = cartao;
    MontarHorarios(*horarios->Header());
    MontarDias(*rel.Detail());
}

void TDMRel_CartaoPontoPortaria1510::MontarCabecalho(TRptBand &pBanda)
{
    pBanda.HeightMm = 25;
    pBanda.Stretch = false;
    auto *titulo = Rotulo(pBanda, u"ppLbl_Titulo"_s, u"ESPELHO DE PONTO ELETRÔNICO"_s, 0, 0, kLargura, true,
        Qt::AlignHCenter | Qt::AlignVCenter);
    titulo->Font.SizePt = 11;
    titulo->SetGeometryMm(QRectF(0, 0, kLargura, 5));
    auto *emitido = Rotulo(pBanda, u"ppLbl_Emitido"_s, QString(), kLargura - 70, 0, 70, false,
        Qt::AlignRight | Qt::AlignVCenter);
    emitido->OnGetText = [this](TRptText &, QString &pTexto) {
        const TDateTime agora = ppRep_Cartao->PrintDateTime();
        pTexto = u"Emitido em: "_s + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, agora) + u" às "_s
            + Rtl::FormatDateTime(u"hh:nn"_s, agora);
    };
    auto *pagina = Rotulo(pBanda, u"ppLbl_Pagina"_s, QString(), kLargura - 70, kLinha, 70, false,
        Qt::AlignRight | Qt::AlignVCenter);
    pagina->OnGetText = [this](TRptText &, QString &pTexto) { pTexto = TextoPagina(); };

    const auto linha = [&](double pTopo, const QList<std::tuple<QString, QString, double, double>> &pCampos) {
        for (const auto &[legenda, campo, esquerda, largura] : pCampos) {
            Rotulo(pBanda, u"ppLbl_"_s + campo, legenda, esquerda, pTopo, 28, true);
            Campo(pBanda, FPipeCartoes, campo, esquerda + 28, pTopo, largura - 28);
        }
    };
    linha(7.5,
        { { u"RAZÃO SOCIAL:"_s, u"LKP_EMPRESA"_s, 0, 120 }, { u"CNPJ:"_s, u"CNPJ_EMPRESA"_s, 120, 70 } });
    auto *periodo = Rotulo(pBanda, u"ppLbl_Periodo"_s, QString(), 190, 7.5, 92, true);
    periodo->OnGetText = [this](TRptText &, QString &pTexto) {
        pTexto = u"PERÍODO "_s
            + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FPipeCartoes->Value(u"DATA_INI"_s).AsDateTime()) + u" a "_s
            + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FPipeCartoes->Value(u"DATA_FIM"_s).AsDateTime());
    };
    linha(11.5,
        { { u"FUNCIONÁRIO:"_s, u"LKP_FUNCIONARIO"_s, 0, 120 },
            { u"DATA DE ADMISSÃO:"_s, u"ADM_FUNCIONARIO"_s, 120, 70 },
            { u"DATA DE DEMISSÃO:"_s, u"DEM_FUNCIONARIO"_s, 190, 70 } });
    for (const QString campo : { u"ADM_FUNCIONARIO"_s, u"DEM_FUNCIONARIO"_s })
        pBanda.findChild<TRptDBText *>(u"ppDBText_"_s + campo)->DisplayFormat = u"dd/mm/yyyy"_s;
    linha(15.5,
        { { u"CPF:"_s, u"CPF"_s, 0, 120 }, { u"DPTO:"_s, u"DEPARTAMENTO"_s, 120, 70 },
            { u"CARGO:"_s, u"CARGO_FUNCIONARIO"_s, 190, 92 } });
    Rotulo(pBanda, u"ppLbl_Site"_s, TDMRel_ImpressaoTela::EnderecoWeb(), 0, 19.5, 120);
    FLblAberta = Rotulo(pBanda, u"ppLbl_ApuracaoAberta"_s, u"APURAÇÃO EM ABERTO!"_s, 120, 19.5, 100, true);
    FLblAberta->FontColor = Qt::red;
    pBanda.Add<TRptLine>(u"ppLine_Cabecalho"_s, 0, 24, kLargura, 1);
    pBanda.BeforePrint = [this](TRptBand &) {
        const Variant status = FPipeCartoes->Value(u"APURACAO_STATUS"_s);
        FLblAberta->Visible = !status.IsNullOrEmpty() && status.AsInteger() == 0;
    };
}

void TDMRel_CartaoPontoPortaria1510::MontarHorarios(TRptBand &pBanda)
{
    pBanda.HeightMm = kLinha + 1;
    FLblHorarios
        = Rotulo(pBanda, u"ppLbl_Horarios"_s, u"Horários contratuais do empregado:"_s, 0, 0.5, 80, true);
    const QStringList cabecalhos { u"ENT.1"_s, u"SAI.1"_s, u"ENT.2"_s, u"SAI.2"_s, u"ENT.3"_s, u"SAI.3"_s };
    const QStringList campos { u"ENTRADA1"_s, u"SAIDA1"_s, u"ENTRADA2"_s, u"SAIDA2"_s, u"ENTRADA3"_s,
        u"SAIDA3"_s };

    // Weekday block: a line per weekday.
    FSubHorarioNormal = pBanda.Add<TRptSubReport>(u"ppSubReport_HorarioNormal"_s, 0, kLinha + 1, 100, kLinha);
    TRptReport &normal = FSubHorarioNormal->Child();
    normal.setObjectName(u"ppSubRep_HorarioNormal"_s);
    normal.SetDataPipeline(FPipeHorarioNormal);
    TRptBand &tituloNormal = *normal.Title();
    tituloNormal.HeightMm = kLinha;
    TRptBand &linhaNormal = *normal.Detail();
    linhaNormal.HeightMm = kLinha;
    auto *dia = Campo(linhaNormal, FPipeHorarioNormal, u"DIA_SEMANA"_s, 0, 0, 12);
    dia->OnGetText = [this](TRptText &, QString &pTexto) {
        pTexto = DiaSemanaCurto(int(Inteiro(FPipeHorarioNormal->Value(u"DIA_SEMANA"_s))));
    };
    for (int i = 0; i < 6; ++i) {
        Rotulo(tituloNormal, u"ppLbl_Normal"_s + campos[i], cabecalhos[i], 12 + i * kLargSlot, 0, kLargSlot,
            true);
        auto *hora = Campo(linhaNormal, FPipeHorarioNormal, campos[i], 12 + i * kLargSlot, 0, kLargSlot);
        hora->OnGetText = [this, campo = campos[i]](TRptText &, QString &pTexto) {
            pTexto = HoraDoHorario(FPipeHorarioNormal->Value(campo));
        };
    }
    Rotulo(tituloNormal, u"ppLbl_NormalCH"_s, u"CH"_s, 12 + 6 * kLargSlot, 0, kLargSlot, true);
    auto *carga
        = Campo(linhaNormal, FPipeHorarioNormal, u"CARGA_HORARIA"_s, 12 + 6 * kLargSlot, 0, kLargSlot);
    carga->OnGetText = [this](TRptText &, QString &pTexto) {
        pTexto = GetTextCargaHoraria(Inteiro(FPipeHorarioNormal->Value(u"CARGA_HORARIA"_s)));
    };

    // Shift block: a line per pattern, with the days that follow it.
    FSubHorarioTurno = pBanda.Add<TRptSubReport>(u"ppSubReport_HorarioTurno"_s, 0, kLinha + 1, 160, kLinha);
    TRptReport &turno = FSubHorarioTurno->Child();
    turno.setObjectName(u"ppSubRep_HorarioTurno"_s);
    turno.SetDataPipeline(FPipeHorarioTurno);
    TRptBand &tituloTurno = *turno.Title();
    tituloTurno.HeightMm = kLinha;
    Rotulo(tituloTurno, u"ppLbl_TurnoDias"_s, u"DIAS"_s, 0, 0, 60, true);
    TRptGroup *padrao = turno.AddGroup(u"ppGroup_Turno"_s);
    padrao->BreakField = u"LKP_TURNO_AGRUPAMENTO"_s;
    TRptBand &linhaTurno = *padrao->Header();
    linhaTurno.HeightMm = kLinha;
    auto *dias = linhaTurno.Add<TRptMemo>(u"ppMemo_TurnoDias"_s, 0, 0, 60, kLinha);
    dias->Font.SizePt = kFonte;
    dias->Pipeline = FPipeHorarioTurnoDias;
    dias->OnGetText = [this](TRptText &, QString &pTexto) {
        QStringList lista;
        for (int linha : FPipeHorarioTurnoDias->CurrentRows()) {
            FPipeHorarioTurnoDias->MoveTo(linha);
            lista << Rtl::FormatDateTime(u"dd/mm"_s, FPipeHorarioTurnoDias->Value(u"DIA"_s).AsDateTime());
        }
        pTexto = lista.join(u", "_s);
    };
    for (int i = 0; i < 6; ++i) {
        Rotulo(
            tituloTurno, u"ppLbl_Turno"_s + campos[i], cabecalhos[i], 60 + i * kLargSlot, 0, kLargSlot, true);
        auto *hora = Campo(linhaTurno, FPipeHorarioTurno, campos[i], 60 + i * kLargSlot, 0, kLargSlot);
        hora->OnGetText = [this, i, campo = campos[i]](TRptText &, QString &pTexto) {
            const qint64 tipo = Inteiro(FPipeHorarioTurno->Value(u"HOR_HE_TIPO"_s));
            if (i == 0 && (tipo == 3 || tipo == 4))
                pTexto = tipo == 3 ? u"FERIADO"_s : u"FOLGA"_s;
            else
                pTexto = HoraDoHorario(FPipeHorarioTurno->Value(campo));
        };
    }
    Rotulo(tituloTurno, u"ppLbl_TurnoCH"_s, u"CH"_s, 60 + 6 * kLargSlot, 0, kLargSlot, true);
    auto *cargaTurno
        = Campo(linhaTurno, FPipeHorarioTurno, u"CARGA_HORARIA"_s, 60 + 6 * kLargSlot, 0, kLargSlot);
    cargaTurno->OnGetText = [this](TRptText &, QString &pTexto) {
        pTexto = GetTextCargaHoraria(Inteiro(FPipeHorarioTurno->Value(u"CARGA_HORARIA"_s)));
    };
    TRptBand &diaTurno = *turno.Detail();
    diaTurno.Visible = false;

    // The shift block stands for a schedule of TIPO_HORARIO 1, the weekday block for any other.
    pBanda.BeforePrint = [this](TRptBand &) {
        const bool turnos = Inteiro(ValorDetalhe(FPipeHorarioNormal, u"TIPO_HORARIO"_s)) == 1;
        FSubHorarioTurno->Visible = turnos;
        FSubHorarioNormal->Visible = !turnos;
        const QRectF bloco = (turnos ? FSubHorarioTurno : FSubHorarioNormal)->GeometryMm();
        QRectF legenda = FLblHorarios->GeometryMm();
        legenda.moveLeft(bloco.left());
        FLblHorarios->SetGeometryMm(legenda);
    };
}

// The day table: its heads and the card's totals (repeated on each page of the card), then a
// line per day with the treatments of the day beside it.
void TDMRel_CartaoPontoPortaria1510::MontarDias(TRptBand &pBanda)
{
    pBanda.HeightMm = 0.5;
    auto *sub = pBanda.Add<TRptSubReport>(u"ppSubReport_Dias"_s, 0, 0, kLargura, 0.5);
    TRptReport &dias = sub->Child();
    dias.setObjectName(u"ppSubRep_Dias"_s);
    dias.SetDataPipeline(FPipeMarcacao);
    TRptGroup *cabecalho = dias.AddGroup(u"ppGroup_Colunas"_s);
    cabecalho->BreakFunction = [] { return Variant(1); };
    cabecalho->ReprintHeader = true;
    TRptBand &topo = *cabecalho->Header();
    topo.HeightMm = 5 * kLinha + 1;
    topo.Stretch = false;
    topo.Add<TRptShape>(u"ppShape_Colunas"_s, 0, 0, kLargura, 3 * kLinha)->BrushColor = kCinzaZebra;
    Rotulo(topo, u"ppLbl_ColMarcacoes1"_s, u"Marcações registradas no"_s, kColMarcacoes, 0, kLargMarcacoes,
        true);
    Rotulo(
        topo, u"ppLbl_ColMarcacoes2"_s, u"ponto eletrônico"_s, kColMarcacoes, kLinha, kLargMarcacoes, true);
    Rotulo(topo, u"ppLbl_ColJornada"_s, u"Jornada realizada"_s, kColJornada, 0, 6 * kLargSlot, true,
        Qt::AlignHCenter | Qt::AlignVCenter);
    Rotulo(topo, u"ppLbl_ColTratamento1"_s, u"Tratamentos efetuados sobre"_s, kColTratamento, 0, 58, true);
    Rotulo(topo, u"ppLbl_ColTratamento2"_s, u"os dados originais"_s, kColTratamento, kLinha, 58, true);
    Rotulo(topo, u"ppLbl_ColDia"_s, u"Data - Dia"_s, kColDia, 2 * kLinha, kLargDia, true);
    for (int i = 0; i < 6; ++i)
        Rotulo(topo, u"ppLbl_ColSlot%1"_s.arg(i + 1), i % 2 == 0 ? u"Entrada"_s : u"Saída"_s,
            kColJornada + i * kLargSlot, 2 * kLinha, kLargSlot, true);
    Rotulo(topo, u"ppLbl_ColHorario"_s, u"Horário"_s, kColTratamento, 2 * kLinha, kLargHorario, true);
    Rotulo(topo, u"ppLbl_ColOcorrencia"_s, u"Ocor."_s, kColTratamento + kLargHorario, 2 * kLinha,
        kLargOcorrencia, true);
    Rotulo(topo, u"ppLbl_ColMotivo"_s, u"Motivo"_s, kColTratamento + kLargHorario + kLargOcorrencia,
        2 * kLinha, kLargMotivo, true);
    const QStringList totais { u"TRAB."_s, u"FALTAS"_s, u"HE1"_s, u"HE2"_s, u"ABONO"_s, u"AD. NOT."_s,
        u"B. HORAS"_s, u"B. SALDO"_s };
    for (int i = 0; i < totais.size(); ++i)
        Rotulo(topo, u"ppLbl_ColTotal%1"_s.arg(i), totais[i], kColTotais + i * kLargTotal, 2 * kLinha,
            kLargTotal, true, Qt::AlignRight | Qt::AlignVCenter);

    // The card's totals: durations as hours and decimal hours, the bank as its own texts.
    const auto duracao = [this](const QString &pCampo, bool pCentesimal) {
        return [this, pCampo, pCentesimal](TRptText &, QString &pTexto) {
            double valor = 0;
            if (pCampo == u"ABONO"_s)
                valor = FAbonos.value(CartaoAtual());
            else if (!FPipeMarcacao->Value(pCampo).IsNullOrEmpty())
                valor = FPipeMarcacao->Value(pCampo).AsDateTime();
            pTexto = pCentesimal ? getHoraCentesimal(valor) : getHora(valor);
        };
    };
    const auto banco = [this](const QString &pCampo, bool pCentesimal) {
        return [this, pCampo, pCentesimal](TRptText &, QString &pTexto) {
            const Variant valor = FPipeMarcacao->Value(pCampo);
            if (valor.IsNullOrEmpty())
                pTexto = pCentesimal ? u"0,000"_s : u"00:00"_s;
            else
                pTexto = pCentesimal ? TPontoTextos::BancoHorasCentesimal(valor.AsInt64())
                                     : TPontoTextos::BancoHoras(valor.AsInt64(), false);
        };
    };
    const QStringList camposTotais { u"TOTAL_TRABALHADA"_s, u"TOTAL_FALTA"_s, u"TOTAL_EXTRA_1"_s,
        u"TOTAL_EXTRA_2"_s, u"ABONO"_s, u"TOTAL_NOTURNO"_s, u"TOTAL_BANCO_HORAS"_s, u"SALDO_TOTAL"_s };
    for (int i = 0; i < camposTotais.size(); ++i)
        for (int centesimal = 0; centesimal < 2; ++centesimal) {
            auto *total = Rotulo(topo, u"ppLbl_Total%1_%2"_s.arg(camposTotais[i]).arg(centesimal), QString(),
                kColTotais + i * kLargTotal, (3 + centesimal) * kLinha, kLargTotal, true,
                Qt::AlignRight | Qt::AlignVCenter);
            total->OnGetText = i < 6 ? TRptGetTextEvent(duracao(camposTotais[i], centesimal == 1))
                                     : TRptGetTextEvent(banco(camposTotais[i], centesimal == 1));
        }
    topo.Add<TRptLine>(u"ppLine_Totais"_s, 0, 5 * kLinha + 0.5, kLargura, 1);

    // A line per day.
    FBandaDia = dias.Detail();
    TRptBand &dia = *FBandaDia;
    dia.HeightMm = kLinha;
    dia.Stretch = false;
    auto *data = Campo(dia, FPipeMarcacao, u"DATA"_s, kColDia, 0, kLargDia);
    data->OnGetText = [this](TRptText &, QString &pTexto) {
        pTexto = TextoDia(
            FPipeMarcacao->Value(u"DATA"_s).AsDateTime(), int(Inteiro(FPipeMarcacao->Value(u"CH"_s))));
    };
    auto *marcacoes = Campo(dia, FPipeBatidas, u"HORA"_s, kColMarcacoes, 0, kLargMarcacoes);
    marcacoes->OnGetText = [this](TRptText &, QString &pTexto) {
        if (!FComMarcacoes)
            pTexto.clear();
    };
    FSegundaLinha.clear();
    for (int n = 1; n <= 12; ++n) {
        const int coluna = (n - 1) % 6;
        const double topoSlot = n <= 6 ? 0 : kLinha;
        auto *slot = Campo(
            dia, FPipeMarcacaoDias, u"BT_%1"_s.arg(n), kColJornada + coluna * kLargSlot, topoSlot, kLargSlot);
        slot->OnGetText = [this, n](TRptText &pTexto, QString &pValor) {
            bool vermelho = false;
            pValor = FComBatidas ? TextoBatida(FPipeMarcacaoDias->Value(u"BT_%1"_s.arg(n)),
                         FPipeMarcacaoDias->Value(u"BTS_%1"_s.arg(n)),
                         FPipeMarcacaoDias->Value(u"BTT_%1"_s.arg(n)), &vermelho)
                                 : u"--"_s;
            pTexto.FontColor = vermelho ? QColor(Qt::red) : QColor(Qt::black);
        };
        if (n > 6)
            FSegundaLinha << slot;
    }
    const QStringList camposDia { u"TRABALHADA"_s, u"FALTA"_s, u"EXTRA_1"_s, u"EXTRA_2"_s, u"ABONO"_s,
        u"NOTURNO"_s };
    for (int i = 0; i < camposDia.size(); ++i) {
        auto *valor = Campo(dia, FPipeMarcacao, camposDia[i], kColTotais + i * kLargTotal, 0, kLargTotal,
            Qt::AlignRight | Qt::AlignVCenter);
        valor->OnGetText = [this, campo = camposDia[i]](TRptText &, QString &pTexto) {
            const Variant v = FPipeMarcacao->Value(campo);
            pTexto = v.IsNullOrEmpty() ? QString() : getHora(v.AsDateTime());
        };
    }
    auto *bancoDia = Campo(dia, FPipeMarcacao, u"BANCO_HORAS"_s, kColTotais + 6 * kLargTotal, 0, kLargTotal,
        Qt::AlignRight | Qt::AlignVCenter);
    bancoDia->OnGetText = [this](TRptText &, QString &pTexto) {
        const Variant v = FPipeMarcacao->Value(u"BANCO_HORAS"_s);
        pTexto = v.IsNullOrEmpty() ? QString() : TPontoTextos::BancoHoras(v.AsInt64(), false);
        if (pTexto == u"0:00"_s)
            pTexto.clear();
    };
    auto *saldoDia = Campo(dia, FPipeMarcacao, u"SALDO"_s, kColTotais + 7 * kLargTotal, 0, kLargTotal,
        Qt::AlignRight | Qt::AlignVCenter);
    saldoDia->OnGetText = [this](TRptText &, QString &pTexto) {
        const Variant banco = FPipeMarcacao->Value(u"BANCO_HORAS"_s);
        const Variant saldo = FPipeMarcacao->Value(u"SALDO"_s);
        pTexto = Inteiro(banco) == 0 || saldo.IsNullOrEmpty()
            ? QString()
            : TPontoTextos::BancoHoras(saldo.AsInt64(), false);
    };
    dia.Add<TRptLine>(u"ppLine_Dia"_s, 0, kLinha, kLargura, 1)->WeightMm = 0.1;

    // The treatments of the day, one line each, beside the day's cells.
    auto *subTratamentos
        = dia.Add<TRptSubReport>(u"ppSubReport_Tratamentos"_s, kColTratamento, 0, 58, kLinha);
    TRptReport &tratamentos = subTratamentos->Child();
    tratamentos.setObjectName(u"ppSubRep_Tratamentos"_s);
    tratamentos.SetDataPipeline(FPipeAlteracoes);
    TRptBand &tratamento = *tratamentos.Detail();
    tratamento.HeightMm = kLinha;
    auto *hora = Campo(tratamento, FPipeAlteracoes, u"HORA"_s, 0, 0, kLargHorario);
    hora->OnGetText = [this](TRptText &pTexto, QString &pValor) {
        bool vermelho = false;
        pValor = TextoBatida(FPipeAlteracoes->Value(u"HORA"_s), FPipeAlteracoes->Value(u"STATUS"_s),
            FPipeAlteracoes->Value(u"TIPO"_s), &vermelho);
        pTexto.FontColor = vermelho ? QColor(Qt::red) : QColor(Qt::black);
    };
    auto *ocorrencia = Campo(tratamento, FPipeAlteracoes, u"STATUS"_s, kLargHorario, 0, kLargOcorrencia);
    ocorrencia->OnGetText = [this](TRptText &, QString &pTexto) {
        pTexto = Ocorrencia(int(Inteiro(FPipeAlteracoes->Value(u"TIPO"_s))),
            int(Inteiro(FPipeAlteracoes->Value(u"STATUS"_s))));
    };
    Campo(tratamento, FPipeAlteracoes, u"JUSTIFICATIVA"_s, kLargHorario + kLargOcorrencia, 0, kLargMotivo);

    dia.BeforePrint = [this](TRptBand &pDia) {
        PosicionarDetalhes();
        pDia.HeightMm = FSegundaLinha.first()->Visible ? 2 * kLinha : kLinha;
    };
}

// The day's slot row and punch list, and whether the second slot line prints.
void TDMRel_CartaoPontoPortaria1510::PosicionarDetalhes()
{
    FComBatidas = !ValorDetalhe(FPipeMarcacaoDias, u"LKP_APURACAO_DIA_ID"_s).IsNullOrEmpty();
    FComMarcacoes = !ValorDetalhe(FPipeBatidas, u"HORA"_s).IsNullOrEmpty();
    bool segunda = false;
    for (int n = 7; FComBatidas && n <= 12 && !segunda; ++n)
        segunda = !FPipeMarcacaoDias->Value(u"BT_%1"_s.arg(n)).IsNullOrEmpty();
    for (TRptComponent *slot : FSegundaLinha)
        slot->Visible = segunda;
    TRptComponent *linha = FBandaDia->findChild<TRptLine *>(u"ppLine_Dia"_s);
    QRectF geometria = linha->GeometryMm();
    geometria.moveTop(segunda ? 2 * kLinha : kLinha);
    linha->SetGeometryMm(geometria);
}

// Observations three per line, the legend 1 mm below them and the employee's name.
void TDMRel_CartaoPontoPortaria1510::MontarRodape(TRptBand &pBanda)
{
    FRodape = &pBanda;
    pBanda.Stretch = false;
    FMoldura = pBanda.Add<TRptShape>(u"ppShape_Rodape"_s, 0, 0, kLargura, 10);
    FMoldura->BrushColor = QColor();
    FLblObservacoes = Rotulo(pBanda, u"ppLbl_Observacoes"_s, u"Observações"_s, 1, 1, 21, true);
    const double largura = (kLargura - 23) / 3;
    FMemosObservacoes.clear();
    for (int coluna = 0; coluna < 3; ++coluna) {
        auto *memo = pBanda.Add<TRptMemo>(
            u"ppMemo_Observacoes%1"_s.arg(coluna + 1), 22 + coluna * largura, 1, largura, kLinhaObservacao);
        memo->Font.SizePt = kFonte;
        memo->Stretch = false;
        memo->WordWrap = false;
        FMemosObservacoes << memo;
    }
    FLblLegendas = Rotulo(pBanda, u"ppLbl_Legendas"_s, u"Legendas"_s, 1, 1, 21, true);
    FLblLegenda = Rotulo(pBanda, u"ppLbl_Legenda"_s,
        u"I - Incluída       D - Desconsiderada      P - Pré-Assinalada"_s, 22, 1, 120);
    FNome
        = Campo(pBanda, FPipeCartoes, u"LKP_FUNCIONARIO"_s, 170, 1, 110, Qt::AlignHCenter | Qt::AlignVCenter);
    pBanda.BeforePrint = [this](TRptBand &) { AjustarRodape(); };
}

void TDMRel_CartaoPontoPortaria1510::AjustarRodape()
{
    const int funcionario = FPipeCartoes->Value(u"LKP_FUNCIONARIO_ID"_s).AsInteger();
    const QStringList notas = FObservacoes.value(funcionario);
    const int linhas = LinhasObservacoes(notas.size());
    const double altura = linhas * kLinhaObservacao;
    FLblObservacoes->Visible = !notas.isEmpty();
    for (int coluna = 0; coluna < 3; ++coluna) {
        QStringList texto;
        for (int i = coluna; i < notas.size(); i += 3)
            texto << notas[i];
        TRptMemo *memo = FMemosObservacoes[coluna];
        memo->Lines = texto.join(u'\n');
        memo->Visible = !notas.isEmpty();
        QRectF geometria = memo->GeometryMm();
        geometria.setHeight(qMax(altura, kLinhaObservacao));
        memo->SetGeometryMm(geometria);
    }
    const double legenda = notas.isEmpty() ? 1 : 1 + altura + 1;
    for (TRptComponent *componente : { static_cast<TRptComponent *>(FLblLegendas),
             static_cast<TRptComponent *>(FLblLegenda), static_cast<TRptComponent *>(FNome) }) {
        QRectF geometria = componente->GeometryMm();
        geometria.moveTop(legenda);
        componente->SetGeometryMm(geometria);
    }
    FRodape->HeightMm = qMax(FLblLegenda->GeometryMm().bottom(), FNome->GeometryMm().bottom()) + 0.8;
    QRectF moldura = FMoldura->GeometryMm();
    moldura.setHeight(FRodape->HeightMm);
    FMoldura->SetGeometryMm(moldura);
}

double TDMRel_CartaoPontoPortaria1510::AlturaRodape() const
{
    return FRodape->HeightMm;
}
