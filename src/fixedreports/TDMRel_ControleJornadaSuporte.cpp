#include "fixedreports/TDMRel_ControleJornadaSuporte.h"

#include "config/TSysCfgNorvia.h"
#include "core/Rtl_Format.h"
#include "core/TPN_Date.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

const QString kTitulo = u"Relatório de Controle de Jornada e Suporte"_s;
const QString kCabecalho = u"CONTROLE DE JORNADA E SUPORTE"_s;
constexpr double kLarguraRetrato = 190;
constexpr double kLarguraPaisagem = 277;

const TArrayOfInteger &CargosSuporte()
{
    static const TArrayOfInteger cargos { int(TCargoTipo::CarTp_Suporte), int(TCargoTipo::CarTp_Suporte2),
        int(TCargoTipo::CarTp_Suporte3), int(TCargoTipo::CarTp_SuporteSP) };
    return cargos;
}

// The ticket kind's text, null for an unknown kind.
const QString kTipoSuporte
    = u"DECODE(SUP.TIPO_SUPORTE, 0, 'Suporte', 1, 'Suporte Externo', 2, 'Suporte Interno', "
      "3, 'Tarefa Suporte', 4, 'Suporte Externo Manual')"_s;

// The employee's role and department, joined to the party CAD of every select.
const QString kJuncoesFuncionario
    = u"inner join CADASTRO_FUNCIONARIO FUN on (CAD.ID = FUN.FK_CADASTRO)\n"
      "inner join CADASTRO_FUNCAO FNC on (FNC.ID = FUN.FK_FUNCAO)\n"
      "inner join CADASTRO_DEPARTAMENTO DPT on (DPT.ID = FUN.FK_DEPARTAMENTO)\n"_s;

const QString kDeBatidas = u"from REPN_BATIDA BAT\n"
                           "inner join CADASTRO CAD on (CAD.ID = BAT.FK_FUNCIONARIO)\n"_s;

const QString kDeAtendimentos = u"from NEW_SUPORTE_ATENDIMENTO ATN\n"
                                "inner join NEW_SUPORTE SUP on (SUP.ID = ATN.FK_NEW_SUPORTE)\n"
                                "inner join CADASTRO CAD on (CAD.ID = ATN.FK_TECNICO)\n"_s;

// The variables of the walk, common to both models.
const QString kVariaveis = u"DECLARE VARIABLE AUX_REG_TIPO INTEGER = 0;\n"
                           "DECLARE VARIABLE AUX_FUNCIONARIO INTEGER = 0;\n"
                           "DECLARE VARIABLE AUX_FUNCIONARIO_NOME VARCHAR(120) = '';\n"
                           "DECLARE VARIABLE AUX_DATA DATE;\n"
                           "DECLARE VARIABLE AUX_HORA TIME;\n"
                           "DECLARE VARIABLE AUX_HISTORICO D_TEXTO = '';\n"
                           "DECLARE VARIABLE AUX_MINUTOS INTEGER = 0;\n"
                           "DECLARE VARIABLE AUX_FUNCIONARIO_TIPO VARCHAR(30) = '';\n"
                           "DECLARE VARIABLE AUX_ULTIMO_FUNC INTEGER = 0;\n"
                           "DECLARE VARIABLE AUX_ULTIMA_HORA TIME;\n"
                           "DECLARE VARIABLE AUX_SUP_ABERTO INTEGER = 0;\n"
                           "DECLARE VARIABLE AUX_AUSENTE D_SIM_NAO = 'N';\n"
                           "DECLARE VARIABLE AUX_MINUTOS_PRESENTE INTEGER = 0;\n"
                           "DECLARE VARIABLE AUX_ULTIMA_BATIDA TIME;\n"
                           "DECLARE VARIABLE AUX_MINUTOS_OCIO INTEGER = 0;\n"
                           "DECLARE VARIABLE AUX_INTERVALO INTEGER = 0;\n"_s;

// Step 1: a new technician or day starts from nothing, absent.
const QString kNovoDia
    = u"    IF (AUX_FUNCIONARIO <> AUX_ULTIMO_FUNC OR AUX_ULTIMO_FUNC = 0 OR AUX_DATA IS DISTINCT FROM DATA) "
      u"THEN\n"
      "    BEGIN\n"
      "      AUX_MINUTOS_PRESENTE = 0;\n"
      "      AUX_SUP_ABERTO = 0;\n"
      "      AUX_MINUTOS_OCIO = 0;\n"
      "      AUX_AUSENTE = 'S';\n"
      "%1"
      "    END\n"
      "    AUX_INTERVALO = COALESCE(datediff (minute from :AUX_ULTIMA_HORA to :AUX_HORA),0);\n"_s;

// Step 2's test: a gap of 10 minutes or more, present, no attendance open.
const QString kOcioso = u"    IF (AUX_INTERVALO >= 10 AND AUX_SUP_ABERTO = 0 AND AUX_AUSENTE = 'N') THEN\n"_s;

// Step 4: the attendances open.
const QString kAtendimentos = u"    IF (AUX_REG_TIPO = 1) THEN\n"
                              "      AUX_SUP_ABERTO = AUX_SUP_ABERTO + 1;\n"
                              "    ELSE IF (AUX_REG_TIPO = 2 AND AUX_SUP_ABERTO > 0) THEN\n"
                              "      AUX_SUP_ABERTO = AUX_SUP_ABERTO - 1;\n"_s;

const QString kFimEvento = u"    AUX_ULTIMA_HORA = AUX_HORA;\n"
                           "    AUX_ULTIMO_FUNC = AUX_FUNCIONARIO;\n"_s;

void DefinirCampos(
    TAbsMemDataSet &pTabela, const QList<std::pair<QString, std::pair<TFieldType, int>>> &pCampos)
{
    pTabela.Close();
    pTabela.FieldDefs().Clear();
    for (const auto &[nome, tipo] : pCampos)
        pTabela.FieldDefs().Add(nome, tipo.first, tipo.second);
    pTabela.CreateDataSet();
}

// The group of each employee, a page each, its header pAltura high naming the employee.
TRptGroup *GrupoFuncionario(TRptReport &pRel, TRptPipeline *pPipeline, double pAltura)
{
    TRptGroup *funcionario = pRel.AddGroup(u"ppGroup_Funcionario"_s);
    funcionario->BreakField = u"FUNCIONARIO"_s;
    funcionario->NewPage = true;
    TRptBand &cabecalho = *funcionario->Header();
    cabecalho.HeightMm = pAltura;
    Rotulo(cabecalho, u"ppLbl_Funcionario"_s, u"Funcionário"_s, 0, 0.5, 25);
    Texto(cabecalho, pPipeline, u"FUNCIONARIO"_s, 25, 15);
    Texto(cabecalho, pPipeline, u"FUNCIONARIO_NOME"_s, 42, 120)->Font.Bold = true;
    return funcionario;
}

// value × 100 / base with ",0.00%", "0,00%" without a base.
QString Percentual(double pValor, double pBase)
{
    return Rtl::FormatFloat(u",0.00%"_s, pBase == 0 ? 0 : pValor * 100 / pBase);
}

} // namespace

TDMRel_ControleJornadaSuporte::TDMRel_ControleJornadaSuporte(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_ControleJornadaSuporte"_s);
    DataSet_Sintetico = new TAbsMemDataSet(this);
    DataSet_Sintetico->setObjectName(u"DataSet_Sintetico"_s);
    DataSet_Analitico = new TAbsMemDataSet(this);
    DataSet_Analitico->setObjectName(u"DataSet_Analitico"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline_Sintetico = NovoPipeline(u"Pipeline_Sintetico"_s, DataSet_Sintetico);
    Pipeline_Analitico = NovoPipeline(u"Pipeline_Analitico"_s, DataSet_Analitico);
    Pipeline_Analitico2 = NovoPipeline(u"Pipeline_Analitico2"_s, FQuery);
    ppRep_Sintetico = NovoRelatorio(u"ppRep_Sintetico"_s);
    ppRep_Analitico = NovoRelatorio(u"ppRep_Analitico"_s);
    ppRep_Analitico2 = NovoRelatorio(u"ppRep_Analitico2"_s, true);
    MontarLayoutSintetico();
    MontarLayoutAnalitico();
    MontarLayoutAnalitico2();
}

TDMRel_ControleJornadaSuporte::~TDMRel_ControleJornadaSuporte() = default;

bool TDMRel_ControleJornadaSuporte::PeriodoDado() const
{
    return TPN_Date::PeriodoValido(FDataIni, FDataFim);
}

QString TDMRel_ControleJornadaSuporte::GerarFiltro(TTipoFiltro pTipo) const
{
    QString filtro;
    TPN_DataBase::FiltraNros(filtro, u"FNC.TIPO"_s, CargosSuporte(), true);
    if (FFuncionario != 0)
        TPN_DataBase::FiltraNro(filtro, u"CAD.ID"_s, FFuncionario, TNumericoFiltro::Igual, true);
    if (FDepartamento != 0)
        TPN_DataBase::FiltraNro(filtro, u"DPT.ID"_s, FDepartamento, TNumericoFiltro::Igual, true);
    if (pTipo == TpFltr_Batida) {
        if (PeriodoDado())
            TPN_DataBase::FiltraData(filtro, u"BAT.DATA"_s, FDataIni, FDataFim);
        TPN_DataBase::FiltraNros(filtro, u"BAT.STATUS"_s, TArrayOfInteger { 0, 1 }, true);
    } else {
        if (PeriodoDado())
            // An attendance belongs to the day it began, also in the row of its end.
            TPN_DataBase::FiltraData(filtro, u"CAST(ATN.DATA_INICIAL AS DATE)"_s, FDataIni, FDataFim);
        // An attendance still in progress has no end yet: without this its end would come out as
        // a day of its own with no date.
        if (pTipo == TpFltr_Final)
            TPN_DataBase::Filtro(filtro, u"ATN.DATA_FINAL is not null"_s, true);
    }
    return u"Where "_s + filtro;
}

QString TDMRel_ControleJornadaSuporte::SqlEventos(bool pComHistorico) const
{
    const auto historico = [pComHistorico](const QString &pTexto) -> QString {
        return pComHistorico ? pTexto + u" HISTORICO,\n"_s : QString();
    };
    return u"select 0 REG_TIPO, BAT.FK_FUNCIONARIO FUNCIONARIO, CAD.FANTASIA FUNCIONARIO_NOME, BAT.DATA "
           u"DATA, "
           "BAT.HORA HORA,\n"_s
        + historico(u"cast('Batida, Norvia Ponto' as D_TEXTO)"_s) + u"0 MINUTOS, '' FUNCIONARIO_TIPO\n"_s
        + kDeBatidas + kJuncoesFuncionario + GerarFiltro(TpFltr_Batida)
        + u"\nunion\n"
          "select 1, ATN.FK_TECNICO, CAD.FANTASIA, cast(ATN.DATA_INICIAL as date), cast(ATN.DATA_INICIAL as time),\n"_s
        + historico(
            u"('Inicio do atendimento, Cliente: ' || SUP.FK_EMPRESA || ', Protocolo: ' || SUP.PROTOCOLO)"_s)
        + u"0, "_s + kTipoSuporte + u'\n' + kDeAtendimentos + kJuncoesFuncionario + GerarFiltro(TpFltr_Inicio)
        + u"\nunion\n"
          "select 2, ATN.FK_TECNICO, CAD.FANTASIA, cast(ATN.DATA_FINAL as date), cast(ATN.DATA_FINAL as time),\n"_s
        + historico(
            u"('Final do atendimento, Cliente: ' || SUP.FK_EMPRESA || ', Protocolo: ' || SUP.PROTOCOLO || "
            "', Problema: ' || SUP.PROBLEMA)"_s)
        + u"COALESCE(datediff (minute from ATN.DATA_INICIAL to ATN.DATA_FINAL),0), "_s + kTipoSuporte + u'\n'
        + kDeAtendimentos + kJuncoesFuncionario + GerarFiltro(TpFltr_Final) + u"\nORDER BY 2,4,5"_s;
}

QString TDMRel_ControleJornadaSuporte::SqlAnalitico() const
{
    return u"EXECUTE BLOCK RETURNS (REG_TIPO INTEGER, FUNCIONARIO INTEGER, FUNCIONARIO_NOME VARCHAR(120), "
           u"DATA DATE,\n"
           "  HORA TIME, HISTORICO D_TEXTO, MINUTOS INTEGER, MINUTOS_PRESENTE INTEGER, MINUTOS_OCIO "
           "INTEGER,\n"
           "  FUNCIONARIO_TIPO VARCHAR(30))\n"
           "AS\n"_s
        + kVariaveis
        + u"BEGIN\n"
          "  FOR "_s
        + SqlEventos(true)
        + u"\n  INTO :AUX_REG_TIPO, :AUX_FUNCIONARIO, :AUX_FUNCIONARIO_NOME, :AUX_DATA, :AUX_HORA, "
          u":AUX_HISTORICO,\n"
          "    :AUX_MINUTOS, :AUX_FUNCIONARIO_TIPO\n"
          "  DO\n"
          "  BEGIN\n"_s
        + kNovoDia.arg(QString()) + kOcioso
        + u"    BEGIN\n"
          "      REG_TIPO = 3;\n"
          "      FUNCIONARIO = AUX_FUNCIONARIO;\n"
          "      FUNCIONARIO_NOME = AUX_FUNCIONARIO_NOME;\n"
          "      FUNCIONARIO_TIPO = AUX_FUNCIONARIO_TIPO;\n"
          "      DATA = AUX_DATA;\n"
          "      HORA = AUX_ULTIMA_HORA;\n"
          "      HISTORICO = 'Tempo Ocioso';\n"
          "      MINUTOS = AUX_INTERVALO;\n"
          "      MINUTOS_PRESENTE = 0;\n"
          "      MINUTOS_OCIO = 0;\n"
          "      SUSPEND;\n"
          "      AUX_MINUTOS_OCIO = AUX_MINUTOS_OCIO + AUX_INTERVALO;\n"
          "    END\n"
          "    IF (AUX_REG_TIPO = 0) THEN\n"
          "    BEGIN\n"
          "      IF (AUX_AUSENTE = 'S') THEN\n"
          "      BEGIN\n"
          "        AUX_AUSENTE = 'N';\n"
          "        AUX_ULTIMA_BATIDA = AUX_HORA;\n"
          "        AUX_MINUTOS_OCIO = 0;\n"
          "      END\n"
          "      ELSE\n"
          "      BEGIN\n"
          "        AUX_AUSENTE = 'S';\n"
          "        AUX_MINUTOS_PRESENTE = AUX_MINUTOS_PRESENTE + datediff (minute from :AUX_ULTIMA_BATIDA to "
          ":AUX_HORA);\n"
          "      END\n"
          "    END\n"_s
        + kAtendimentos
        + u"    REG_TIPO = AUX_REG_TIPO;\n"
          "    FUNCIONARIO = AUX_FUNCIONARIO;\n"
          "    FUNCIONARIO_NOME = AUX_FUNCIONARIO_NOME;\n"
          "    FUNCIONARIO_TIPO = AUX_FUNCIONARIO_TIPO;\n"
          "    DATA = AUX_DATA;\n"
          "    HORA = AUX_HORA;\n"
          "    HISTORICO = AUX_HISTORICO;\n"
          "    MINUTOS = AUX_MINUTOS;\n"
          "    IF (AUX_REG_TIPO = 0 AND AUX_AUSENTE = 'S') THEN\n"
          "    BEGIN\n"
          "      MINUTOS_PRESENTE = AUX_MINUTOS_PRESENTE;\n"
          "      MINUTOS_OCIO = AUX_MINUTOS_OCIO;\n"
          "    END\n"
          "    ELSE\n"
          "    BEGIN\n"
          "      MINUTOS_PRESENTE = 0;\n"
          "      MINUTOS_OCIO = 0;\n"
          "    END\n"
          "    SUSPEND;\n"
          "    AUX_MINUTOS_PRESENTE = 0;\n"_s
        + kFimEvento
        + u"  END\n"
          "END"_s;
}

QString TDMRel_ControleJornadaSuporte::SqlSintetico() const
{
    // The threshold is a number of this module, written into the statement as its text.
    const QString saida = FOciosidade > 0
        ? u"IF (FUNCIONARIO IS NOT NULL AND PERC_CONFRONTO >= %1) THEN SUSPEND;\n"_s.arg(
            QString::number(FOciosidade, 'f', 4))
        : u"IF (FUNCIONARIO IS NOT NULL) THEN SUSPEND;\n"_s;
    return u"EXECUTE BLOCK RETURNS (FUNCIONARIO INTEGER, FUNCIONARIO_NOME VARCHAR(120), DATA DATE,\n"
           "  MINUTOS_PRESENTE INTEGER, MINUTOS_OCIO INTEGER, MINUTOS_ATEND INTEGER, PERC_CONFRONTO "
           "D_PERCENTUAL,\n"
           "  FUNCIONARIO_TIPO VARCHAR(30))\n"
           "AS\n"_s
        + kVariaveis
        + u"BEGIN\n"
          "  FOR "_s
        + SqlEventos(false)
        + u"\n  INTO :AUX_REG_TIPO, :AUX_FUNCIONARIO, :AUX_FUNCIONARIO_NOME, :AUX_DATA, :AUX_HORA,\n"
          "    :AUX_MINUTOS, :AUX_FUNCIONARIO_TIPO\n"
          "  DO\n"
          "  BEGIN\n"_s
        + kNovoDia.arg(u"      "_s + saida) + kOcioso
        + u"      AUX_MINUTOS_OCIO = AUX_MINUTOS_OCIO + AUX_INTERVALO;\n"
          "    IF (AUX_REG_TIPO = 0) THEN\n"
          "    BEGIN\n"
          "      IF (AUX_AUSENTE = 'S') THEN\n"
          "      BEGIN\n"
          "        AUX_AUSENTE = 'N';\n"
          "        AUX_ULTIMA_BATIDA = AUX_HORA;\n"
          "      END\n"
          "      ELSE\n"
          "      BEGIN\n"
          "        AUX_AUSENTE = 'S';\n"
          "        AUX_MINUTOS_PRESENTE = AUX_MINUTOS_PRESENTE + datediff (minute from :AUX_ULTIMA_BATIDA to "
          ":AUX_HORA);\n"
          "      END\n"
          "    END\n"_s
        + kAtendimentos
        + u"    FUNCIONARIO = AUX_FUNCIONARIO;\n"
          "    FUNCIONARIO_NOME = AUX_FUNCIONARIO_NOME;\n"
          "    FUNCIONARIO_TIPO = AUX_FUNCIONARIO_TIPO;\n"
          "    DATA = AUX_DATA;\n"
          "    MINUTOS_PRESENTE = AUX_MINUTOS_PRESENTE;\n"
          "    MINUTOS_OCIO = AUX_MINUTOS_OCIO;\n"
          "    MINUTOS_ATEND = :AUX_MINUTOS_PRESENTE - :AUX_MINUTOS_OCIO;\n"
          "    IF (AUX_MINUTOS_PRESENTE > 0) THEN\n"
          "      PERC_CONFRONTO = ((:AUX_MINUTOS_OCIO * 100) / :AUX_MINUTOS_PRESENTE);\n"
          "    ELSE\n"
          "      PERC_CONFRONTO = 0;\n"_s
        + kFimEvento + u"  END\n  "_s + saida + u"END"_s;
}

QString TDMRel_ControleJornadaSuporte::SqlAnalitico2() const
{
    return u"select BAT.DATA DATA_COMUM, CAD.FANTASIA COLABORADOR, BAT.HORA BATIDA_HORA,\n"
           "  cast(null as time) INICIO_ATENDIMENTO, cast(null as time) FINAL_ATENDIMENTO, cast(null as "
           "integer) CLIENTE,\n"
           "  cast(null as varchar(10)) PROTOCOLO, DPT.DESCRICAO DEPARTAMENTO_DESCRICAO, BAT.HORA ORDEM\n"_s
        + kDeBatidas + kJuncoesFuncionario + GerarFiltro(TpFltr_Batida)
        + u"\nunion\n"
          "select cast(ATN.DATA_INICIAL as date), CAD.FANTASIA, null, cast(ATN.DATA_INICIAL as time),\n"
          "  cast(ATN.DATA_FINAL as time), SUP.FK_EMPRESA, SUP.PROTOCOLO, DPT.DESCRICAO, cast(ATN.DATA_INICIAL as time)\n"_s
        + kDeAtendimentos + kJuncoesFuncionario + GerarFiltro(TpFltr_Inicio) + u"\norder by 8, 1, 2, 9"_s;
}

void TDMRel_ControleJornadaSuporte::Preencher(const QString &pSql, TAbsMemDataSet &pDestino)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    EmTransacao(*transacao, [&] {
        std::unique_ptr<TAbsQuery> query(transacao->GetNewAbsQuery());
        query->SQL().SetText(pSql);
        query->Open();
        for (query->First(); !query->Eof(); query->Next()) {
            pDestino.Append();
            TPN_DataBase::SendDtSetToDtSet(*query, pDestino);
            pDestino.Post();
        }
        query->Close();
    });
}

void TDMRel_ControleJornadaSuporte::MontarAnalitico()
{
    IniciarTransacao();
    DefinirCampos(*DataSet_Analitico,
        { { u"REG_TIPO"_s, { ftInteger, 0 } }, { u"FUNCIONARIO"_s, { ftInteger, 0 } },
            { u"FUNCIONARIO_NOME"_s, { ftString, 120 } }, { u"DATA"_s, { ftDate, 0 } },
            { u"HORA"_s, { ftTime, 0 } }, { u"HISTORICO"_s, { ftMemo, 0 } },
            { u"MINUTOS"_s, { ftInteger, 0 } }, { u"MINUTOS_PRESENTE"_s, { ftInteger, 0 } },
            { u"MINUTOS_OCIO"_s, { ftInteger, 0 } }, { u"FUNCIONARIO_TIPO"_s, { ftString, 30 } } });
    Preencher(SqlAnalitico(), *DataSet_Analitico);
    if (FOciosidade > 0)
        RemoverDiasOciosidade();
    DataSet_Analitico->First();
}

void TDMRel_ControleJornadaSuporte::MontarSintetico()
{
    IniciarTransacao();
    DefinirCampos(*DataSet_Sintetico,
        { { u"FUNCIONARIO"_s, { ftInteger, 0 } }, { u"FUNCIONARIO_NOME"_s, { ftString, 120 } },
            { u"DATA"_s, { ftDate, 0 } }, { u"MINUTOS_PRESENTE"_s, { ftInteger, 0 } },
            { u"MINUTOS_OCIO"_s, { ftInteger, 0 } }, { u"MINUTOS_ATEND"_s, { ftInteger, 0 } },
            { u"PERC_CONFRONTO"_s, { ftFloat, 0 } }, { u"FUNCIONARIO_TIPO"_s, { ftString, 30 } } });
    Preencher(SqlSintetico(), *DataSet_Sintetico);
    DataSet_Sintetico->First();
}

void TDMRel_ControleJornadaSuporte::MontarAnalitico2()
{
    IniciarTransacao();
    FQuery->Close();
    FQuery->SQL().SetText(SqlAnalitico2());
}

void TDMRel_ControleJornadaSuporte::RemoverDiasOciosidade()
{
    TAbsMemDataSet &dados = *DataSet_Analitico;
    const auto dia = [&dados]() -> QString {
        return dados.FieldByName(u"FUNCIONARIO"_s).AsString() + u'|'
            + dados.FieldByName(u"DATA"_s).AsString();
    };
    QList<int> remover;
    dados.First();
    while (!dados.Eof()) {
        const QString chave = dia();
        QList<int> linhas;
        double ocio = 0;
        double presente = 0;
        for (; !dados.Eof() && dia() == chave; dados.Next()) {
            linhas << dados.RecNo();
            ocio += dados.FieldByName(u"MINUTOS_OCIO"_s).AsInteger();
            presente += dados.FieldByName(u"MINUTOS_PRESENTE"_s).AsInteger();
        }
        if (presente > 0 && ocio * 100 / presente <= FOciosidade)
            remover << linhas;
    }
    // From the last row up, so the numbers of the rows still to go stay the same.
    for (auto linha = remover.crbegin(); linha != remover.crend(); ++linha) {
        dados.SetRecNo(*linha);
        dados.Delete();
    }
}

void TDMRel_ControleJornadaSuporte::GerarSintetico()
{
    MontarSintetico();
    Entregar(*ppRep_Sintetico, kTitulo + u" - Sintetico"_s);
}

void TDMRel_ControleJornadaSuporte::GerarAnalitico()
{
    MontarAnalitico();
    Entregar(*ppRep_Analitico, kTitulo + u" - Analitico"_s);
}

void TDMRel_ControleJornadaSuporte::GerarAnalitico2()
{
    MontarAnalitico2();
    Entregar(*ppRep_Analitico2, kTitulo + u" - Analitico 2"_s);
}

QString TDMRel_ControleJornadaSuporte::GerarArquivoSintetico(const QString &pPasta, TExportarRel pFormato)
{
    MontarSintetico();
    return EntregarArquivo(*ppRep_Sintetico, kTitulo + u" - Sintetico"_s, pPasta, pFormato);
}

QString TDMRel_ControleJornadaSuporte::GerarArquivoAnalitico(const QString &pPasta, TExportarRel pFormato)
{
    MontarAnalitico();
    return EntregarArquivo(*ppRep_Analitico, kTitulo + u" - Analitico"_s, pPasta, pFormato);
}

void TDMRel_ControleJornadaSuporte::MontarLayoutAnalitico()
{
    TRptReport &rel = *ppRep_Analitico;
    TRptPipeline *p = Pipeline_Analitico;
    rel.SetDataPipeline(p);
    rel.Title()->HeightMm = 16;
    CabecalhoPadrao(*rel.Title(), kCabecalho, kLarguraRetrato, false);

    GrupoFuncionario(rel, p, 6);

    TRptGroup *data = rel.AddGroup(u"ppGroup_Data"_s);
    data->BreakField = u"DATA"_s;
    data->KeepTogether = true;
    TRptBand &cabData = *data->Header();
    cabData.HeightMm = 11;
    Rotulo(cabData, u"ppLbl_Data"_s, u"Data"_s, 0, 0.5, 12);
    Texto(cabData, p, u"DATA"_s, 12, 25, u"dd/mm/yyyy"_s);
    Colunas(
        cabData, 6, { { u"Data"_s, 22 }, { u"Hora"_s, 15 }, { u"Histórico"_s, 118 }, { u"Minutos"_s, 20 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLarguraRetrato);
    Texto(detalhe, p, u"DATA"_s, 0, 22, u"dd/mm/yyyy"_s);
    Texto(detalhe, p, u"HORA"_s, 22, 15, u"hh:nn"_s);
    auto *historico = detalhe.Add<TRptMemo>(u"ppDBMemo_Historico"_s, 37, 0.5, 78, 4);
    historico->Pipeline = p;
    historico->FieldName = u"HISTORICO"_s;
    historico->Stretch = true;
    historico->WordWrap = true;
    // The kind of attendance ("Suporte Externo Manual") fits beside the history.
    Texto(detalhe, p, u"FUNCIONARIO_TIPO"_s, 115, 40);
    Texto(detalhe, p, u"MINUTOS"_s, 155, 20, u",0"_s)->Alignment = Qt::AlignRight | Qt::AlignVCenter;

    TRptBand &rodape = *data->Footer();
    rodape.HeightMm = 20;
    rodape.Add<TRptLine>(u"ppLine_Dia"_s, 0, 0, kLarguraRetrato, 1);
    Rotulo(rodape, u"ppLbl_TotalPonto"_s, u"Total Marcação de Ponto"_s, 90, 1, 55);
    auto *presente = Calculo(
        rodape, u"Calc_Presente"_s, p, u"MINUTOS_PRESENTE"_s, TRptCalcFunction::Sum, data, 145, 1, u",0"_s);
    Rotulo(rodape, u"ppLbl_TempoOcioso"_s, u"Tempo Ocioso"_s, 90, 5.5, 55);
    auto *ocioso = Calculo(
        rodape, u"Calc_Ocioso"_s, p, u"MINUTOS_OCIO"_s, TRptCalcFunction::Sum, data, 145, 5.5, u",0"_s);
    Rotulo(rodape, u"ppLbl_TotalAtendimento"_s, u"Total Atendimento Suporte"_s, 90, 10, 55);
    auto *atendimento = Rotulo(rodape, u"Lbl_TotalAtendimentoSuporte"_s, QString(), 145, 10, 30, false);
    atendimento->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    atendimento->OnGetText = [presente, ocioso](TRptText &, QString &pTexto) {
        pTexto = Rtl::FormatFloat(u",0"_s, presente->Value().AsFloat() - ocioso->Value().AsFloat());
    };
    Rotulo(rodape, u"ppLbl_Confronto"_s, u"Percentual Confronto"_s, 90, 14.5, 55);
    auto *confronto = Rotulo(rodape, u"Label_Confronto"_s, QString(), 145, 14.5, 30, false);
    confronto->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    confronto->OnGetText = [presente, ocioso](TRptText &, QString &pTexto) {
        pTexto = Percentual(ocioso->Value().AsFloat(), presente->Value().AsFloat());
    };
}

void TDMRel_ControleJornadaSuporte::MontarLayoutSintetico()
{
    TRptReport &rel = *ppRep_Sintetico;
    TRptPipeline *p = Pipeline_Sintetico;
    rel.SetDataPipeline(p);
    rel.Title()->HeightMm = 16;
    CabecalhoPadrao(*rel.Title(), kCabecalho, kLarguraRetrato, false);

    TRptGroup *funcionario = GrupoFuncionario(rel, p, 12);
    Colunas(*funcionario->Header(), 6.5,
        { { u"Data"_s, 25 }, { u"Marc. Ponto"_s, 30 }, { u"Atend. Suporte"_s, 30 }, { u"Tempo Ocioso"_s, 30 },
            { u"Perc. Confronto"_s, 30 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLarguraRetrato);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    Texto(detalhe, p, u"DATA"_s, 0, 25, u"dd/mm/yyyy"_s);
    Texto(detalhe, p, u"MINUTOS_PRESENTE"_s, 25, 25, u",0"_s)->Alignment = direita;
    auto *atendimento = Rotulo(detalhe, u"Lbl_TotalAtendimentoSuporte_2"_s, QString(), 55, 0.5, 25, false);
    atendimento->Alignment = direita;
    atendimento->OnGetText = [p](TRptText &, QString &pTexto) {
        try {
            const TDataSet &d = *p->DataSet();
            pTexto = Rtl::FormatFloat(u",0"_s,
                d.FieldByName(u"MINUTOS_PRESENTE"_s).AsFloat() - d.FieldByName(u"MINUTOS_OCIO"_s).AsFloat());
        } catch (const std::exception &) {
            pTexto = u"0"_s;
        }
    };
    Texto(detalhe, p, u"MINUTOS_OCIO"_s, 85, 25, u",0"_s)->Alignment = direita;
    auto *confronto = Rotulo(detalhe, u"Label_Confronto_2"_s, QString(), 115, 0.5, 25, false);
    confronto->Alignment = direita;
    confronto->OnGetText = [p](TRptText &, QString &pTexto) {
        try {
            const TDataSet &d = *p->DataSet();
            pTexto = Percentual(
                d.FieldByName(u"MINUTOS_OCIO"_s).AsFloat(), d.FieldByName(u"MINUTOS_PRESENTE"_s).AsFloat());
        } catch (const std::exception &) {
            pTexto = u"0,00%"_s;
        }
    };
    Texto(detalhe, p, u"FUNCIONARIO_TIPO"_s, 145, 45);

    TRptBand &rodape = *funcionario->Footer();
    rodape.HeightMm = 7;
    rodape.Add<TRptLine>(u"ppLine_Media"_s, 0, 0, kLarguraRetrato, 1);
    Rotulo(rodape, u"ppLbl_Media"_s, u"Média"_s, 0, 1.5, 20);
    auto *presente = Calculo(rodape, u"Calc_Presente_2_T"_s, p, u"MINUTOS_PRESENTE"_s,
        TRptCalcFunction::Average, funcionario, 20, 1.5, u",0.00"_s);
    auto *ocioso = Calculo(rodape, u"Calc_Ocioso_2_T"_s, p, u"MINUTOS_OCIO"_s, TRptCalcFunction::Average,
        funcionario, 80, 1.5, u",0.00"_s);
    auto *atendimentoMedio
        = Rotulo(rodape, u"Lbl_TotalAtendimentoSuporte_2T"_s, QString(), 50, 1.5, 30, false);
    atendimentoMedio->Alignment = direita;
    auto *confrontoMedio = Rotulo(rodape, u"Label_Confronto_2T"_s, QString(), 110, 1.5, 30, false);
    confrontoMedio->Alignment = direita;
    ocioso->OnPrint = [presente, ocioso, atendimentoMedio, confrontoMedio](TRptComponent &) {
        const double mediaPresente = presente->Value().IsNullOrEmpty() ? 0 : presente->Value().AsFloat();
        const double mediaOcio = ocioso->Value().IsNullOrEmpty() ? 0 : ocioso->Value().AsFloat();
        atendimentoMedio->Caption = Rtl::FormatFloat(u",0.00"_s, mediaPresente - mediaOcio);
        confrontoMedio->Caption
            = Rtl::FormatFloat(u",0.00%"_s, mediaPresente > 0 ? mediaOcio * 100 / mediaPresente : 0);
    };
}

void TDMRel_ControleJornadaSuporte::MontarLayoutAnalitico2()
{
    TRptReport &rel = *ppRep_Analitico2;
    TRptPipeline *p = Pipeline_Analitico2;
    rel.SetDataPipeline(p);
    rel.Title()->HeightMm = 16;
    CabecalhoPadrao(*rel.Title(), kCabecalho, kLarguraPaisagem, false);

    TRptGroup *data = rel.AddGroup(u"ppGroup_DataComum"_s);
    data->BreakField = u"DATA_COMUM"_s;
    data->NewPage = true;
    data->Header()->HeightMm = 6;
    Rotulo(*data->Header(), u"ppLbl_Data"_s, u"Data"_s, 0, 0.5, 12);
    Texto(*data->Header(), p, u"DATA_COMUM"_s, 12, 25, u"dd/mm/yyyy"_s)->Font.Bold = true;

    TRptGroup *departamento = rel.AddGroup(u"ppGroup_Departamento"_s);
    departamento->BreakField = u"DEPARTAMENTO_DESCRICAO"_s;
    departamento->KeepTogether = true;
    TRptBand &cabDpt = *departamento->Header();
    cabDpt.HeightMm = 11;
    Rotulo(cabDpt, u"ppLbl_Departamento"_s, u"Departamento:"_s, 0, 0.5, 28);
    Texto(cabDpt, p, u"DEPARTAMENTO_DESCRICAO"_s, 28, 120)->Font.Bold = true;
    const QList<std::pair<QString, double>> colunas { { u"Data"_s, 25 }, { u"Colaborador"_s, 60 },
        { u"Batida, Norvia Ponto"_s, 40 }, { u"Inicio do atendimento"_s, 40 },
        { u"Final do atendimento"_s, 40 }, { u"Cliente"_s, 32 }, { u"Protocolo"_s, 40 } };
    Colunas(cabDpt, 6, colunas);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLarguraPaisagem);
    const QStringList campos { u"DATA_COMUM"_s, u"COLABORADOR"_s, u"BATIDA_HORA"_s, u"INICIO_ATENDIMENTO"_s,
        u"FINAL_ATENDIMENTO"_s, u"CLIENTE"_s, u"PROTOCOLO"_s };
    double esquerda = 0;
    for (int i = 0; i < campos.size(); ++i) {
        const QString formato = i == 0 ? u"dd/mm/yyyy"_s : (i >= 2 && i <= 4 ? u"hh:nn"_s : QString());
        Texto(detalhe, p, campos[i], esquerda, colunas[i].second, formato);
        esquerda += colunas[i].second;
    }
}
