#include "support/onsite/TDMRel_SuporteExterno.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "support/onsite/TCad_AgendaSuporteExterno.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kLargura = 277;
constexpr double kFonte = 7;
const QString kTitulo = u"Relação de Suporte Externo"_s;
const QString kTituloVeiculo = u"Relação de Suporte Externo por Veículo"_s;

// The customer's code, name and reason; another salesperson's customer is masked.
QString ColunasCliente(bool pComVendedor)
{
    const QString observacao = u"cast(substring(SE.OBSERVACAO from 1 for 300) as varchar(300))"_s;
    if (!pComVendedor)
        return u"cast(Cli.ID as varchar(20)) as CLIENTE_ID, Cli.FANTASIA as LKP_CLIENTE, "_s + observacao
            + u" as OBSERVACAO"_s;
    const QString doVendedor = u"coalesce(Cli.FK_VENDEDOR, 0) = :VENDEDOR"_s;
    return u"iif(%1, cast(Cli.ID as varchar(20)), '****') as CLIENTE_ID, "
           "iif(%1, Cli.FANTASIA, '**************') as LKP_CLIENTE, "
           "iif(%1, %2, '**************') as OBSERVACAO"_s.arg(doVendedor, observacao);
}

const QString kJuncoes
    = u"from SUPORTE_EXTERNO SE\n"
      "join CADASTRO Cli on Cli.ID = SE.FK_CLIENTE\n"
      "join CADASTRO Sup on Sup.ID = SE.FK_CADASTRO_SUPORTE\n"
      "join SYS_USUARIO Usu on Usu.ID = SE.FK_USUARIO\n"
      "left join CADASTRO_ENDERECO Ende on Ende.FK_CADASTRO = Cli.ID and Ende.TIPO_ENDERECO = 0\n"
      "left join CADASTRO Acp on Acp.ID = SE.FK_CADASTRO_ACOMPANHANTE\n"
      "left join CADASTRO_VEICULO Vei on Vei.ID = SE.FK_VEICULO\n"
      "left join UF_MUNICIPIO_IBGE Mun on Mun.ID = Ende.FK_UF_MUNICIPIO_IBGE"_s;

} // namespace

TDMRel_SuporteExterno::TDMRel_SuporteExterno(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_SuporteExterno"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_SuporteExterno = NovoRelatorio(u"ppRep_SuporteExterno"_s, true);
    ppRep_SuporteExternoVeiculo = NovoRelatorio(u"ppRep_SuporteExternoVeiculo"_s, true);
    MontarLayout(*ppRep_SuporteExterno, u"RELAÇÃO DE SUPORTE EXTERNO"_s, false);
    ppLbl_Periodo = ppRep_SuporteExterno->findChild<TRptLabel *>(u"ppLbl_Periodo"_s);
    MontarLayout(*ppRep_SuporteExternoVeiculo, u"RELAÇÃO DE SUPORTE EXTERNO POR VEÍCULO"_s, true);
    ppLbl_PeriodoVeiculo = ppRep_SuporteExternoVeiculo->findChild<TRptLabel *>(u"ppLbl_Periodo"_s);
}

TDMRel_SuporteExterno::~TDMRel_SuporteExterno() = default;

QString TDMRel_SuporteExterno::TextoStatus(int pStatus, int pConfirmacao, QColor *pCor)
{
    if (pStatus != int(TSuporteExternoStatus::SupExt_Agendado)) {
        if (pCor)
            *pCor = Qt::black;
        return TTextosSuporteExterno::Status().value(pStatus);
    }
    const bool confirmado = pConfirmacao == 1;
    if (pCor)
        *pCor = confirmado ? QColor(Qt::darkGreen) : QColor(Qt::red);
    return TTextosSuporteExterno::Status().value(pStatus) + u'/'
        + TTextosSuporteExterno::Confirmacao().value(confirmado ? 1 : 0);
}

QString TDMRel_SuporteExterno::TextoPeriodo(TDate pDataIni, TDate pDataFim)
{
    return u"Período: "_s + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, pDataIni) + u" à "_s
        + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, pDataFim);
}

bool TDMRel_SuporteExterno::ComPeriodo() const
{
    return DataIni != 0 && DataFim != 0 && DataIni <= DataFim;
}

QString TDMRel_SuporteExterno::Filtro() const
{
    QString filtro;
    const auto condicao = [&filtro](bool pAplica, const QString &pTexto) {
        if (pAplica)
            TPN_DataBase::Filtro(filtro, pTexto, true);
    };
    condicao(Cidade != 0, u"Mun.CODIGO_MUNICIPIO = :CIDADE"_s);
    condicao(Status >= 1 && Status <= 3, u"SE.STATUS = :STATUS"_s);
    condicao(Empresa != 0, u"SE.FK_NORVIA = :EMPRESA"_s);
    if (Suporte != 0 && Acompanhante != 0)
        condicao(true, u"Sup.ID = :SUPORTE or Acp.ID = :ACOMPANHANTE"_s);
    else {
        condicao(Suporte != 0, u"Sup.ID = :SUPORTE"_s);
        condicao(Acompanhante != 0, u"Acp.ID = :ACOMPANHANTE"_s);
    }
    condicao(Veiculo != 0, u"SE.FK_VEICULO = :VEICULO"_s);
    condicao(ClienteID != 0, u"Cli.ID = :CLIENTE"_s);
    condicao(ComPeriodo(),
        u"cast(SE.DATA_HORA_INI as date) between :DATA_INI and :DATA_FIM or "
        "cast(SE.DATA_HORA_FIM as date) between :DATA_INI_FIM and :DATA_FIM_FIM"_s);
    return filtro;
}

void TDMRel_SuporteExterno::AtribuirParametros()
{
    const QStringList nomes = FQuery->ParamNames();
    const auto valor = [this, &nomes](const QString &pNome, const Variant &pValor) {
        if (nomes.contains(pNome))
            FQuery->ParamByName(pNome).SetValue(pValor);
    };
    valor(u"VENDEDOR"_s, Variant(Vendedor));
    valor(u"CIDADE"_s, Variant(Cidade));
    valor(u"STATUS"_s, Variant(Status - 1));
    valor(u"EMPRESA"_s, Variant(Empresa));
    valor(u"SUPORTE"_s, Variant(Suporte));
    valor(u"ACOMPANHANTE"_s, Variant(Acompanhante));
    valor(u"VEICULO"_s, Variant(Veiculo));
    valor(u"CLIENTE"_s, Variant(ClienteID));
    if (ComPeriodo()) {
        for (const QString &nome : { u"DATA_INI"_s, u"DATA_INI_FIM"_s })
            FQuery->ParamByName(nome).SetAsDateTime(DataIni);
        for (const QString &nome : { u"DATA_FIM"_s, u"DATA_FIM_FIM"_s })
            FQuery->ParamByName(nome).SetAsDateTime(DataFim);
    }
}

QString TDMRel_SuporteExterno::Cabecalho() const
{
    TAbsDataBase &base = *TBaseDadosPadrao::BD();
    QString texto;
    const auto juntar = [&texto](const QString &pParte) {
        if (!texto.isEmpty())
            texto += u" - "_s;
        texto += pParte;
    };
    if (Vendedor != 0)
        texto = u"Clientes do Vendedor: "_s
            + base.GetLookup(
                      Variant(Vendedor), u"ID"_s, u"CADASTRO"_s, u"FANTASIA"_s, QString(), nullptr, false)
                  .AsString();
    if (Cidade != 0)
        juntar(u"Cidade: "_s
            + base.GetLookup(Variant(Cidade), u"CODIGO_MUNICIPIO"_s, u"UF_MUNICIPIO_IBGE"_s, u"MUNICIPIO"_s,
                      QString(), nullptr, false)
                  .AsString());
    if (ComPeriodo())
        juntar(TextoPeriodo(DataIni, DataFim));
    return texto;
}

void TDMRel_SuporteExterno::Preparar()
{
    IniciarTransacao();
    QString sql = u"select cast(SE.DATA_HORA_INI as time) as HORA_INICIO, cast(SE.DATA_HORA_FIM as time) as "
                  u"HORA_FIM, "
                  "cast(SE.DATA_HORA_INI as date) as DATA_INI, cast(SE.DATA_HORA_FIM as date) as DATA_FIM, "_s
        + ColunasCliente(Vendedor != 0)
        + u", Ende.CIDADE as LKP_CIDADE, Sup.ID as SUPORTE_ID, Sup.FANTASIA as LKP_CAD_SUPORTE, "
          "Acp.FANTASIA as LKP_CAD_ACOMPANHANTE, "
          "coalesce(Vei.PLACA, '') || ' / ' || coalesce(Vei.MODELO, '') as LKP_VEICULO, "
          "SE.TIPO_PASSAGEIRO as SUP_EXTERNO_TIPO_PASSAGEIRO, SE.STATUS as SUP_EXTERNO_STATUS, "
          "SE.ID as SUP_EXTERNO_ID, SE.CONFIRMACAO, Usu.NOME as LKP_USUARIO_NOME\n"_s
        + kJuncoes;
    const QString filtro = Filtro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    FQuery->SQL().SetText(sql + u"\norder by SE.DATA_HORA_INI, Vei.PLACA"_s);
    AtribuirParametros();
    const QString cabecalho = Cabecalho();
    ppLbl_Periodo->Caption = cabecalho;
    ppLbl_PeriodoVeiculo->Caption = cabecalho;
}

void TDMRel_SuporteExterno::GerarRelSuporteExterno()
{
    Preparar();
    Entregar(*ppRep_SuporteExterno, kTitulo);
}

void TDMRel_SuporteExterno::GerarRelSuporteExternoVeiculo()
{
    Preparar();
    Entregar(*ppRep_SuporteExternoVeiculo, kTituloVeiculo);
}

QString TDMRel_SuporteExterno::GerarArquivo(
    TRptReport &pRelatorio, const QString &pPasta, TExportarRel pFormato)
{
    Preparar();
    return EntregarArquivo(
        pRelatorio, &pRelatorio == ppRep_SuporteExterno ? kTitulo : kTituloVeiculo, pPasta, pFormato);
}

void TDMRel_SuporteExterno::MontarLayout(TRptReport &pRelatorio, const QString &pTitulo, bool pPorVeiculo)
{
    pRelatorio.SetDataPipeline(Pipeline);
    TRptBuilder montar(pRelatorio);
    TRptBand &cabecalho = *pRelatorio.PageHeader();
    cabecalho.HeightMm = 27;
    CabecalhoPadrao(cabecalho, pTitulo, kLargura);
    montar.Label(&cabecalho, u"ppLbl_Periodo"_s, QString(), QRectF(0, 15, kLargura, 4.5));

    std::vector<TRptColumn> colunas { { u"Hora Inicio"_s, u"HORA_INICIO"_s, 14, Qt::AlignLeft, u"hh:nn"_s },
        { u"Hora Fim"_s, u"HORA_FIM"_s, 14, Qt::AlignLeft, u"hh:nn"_s }, { u"Cidade"_s, u"LKP_CIDADE"_s, 24 },
        { u"Código"_s, u"CLIENTE_ID"_s, 12 }, { u"Cliente"_s, u"LKP_CLIENTE"_s, 36 },
        { u"Observação"_s, u"OBSERVACAO"_s, pPorVeiculo ? 57.0 : 73.0 },
        { pPorVeiculo ? u"Usuário"_s : u"Usu. Digitação"_s, u"LKP_USUARIO_NOME"_s, 22 },
        { u"Técnico"_s, u"LKP_CAD_SUPORTE"_s, 24 } };
    if (pPorVeiculo)
        colunas.push_back({ u"Tipo"_s, u"SUP_EXTERNO_TIPO_PASSAGEIRO"_s, 16 });
    colunas.push_back({ u"Acompanhante"_s, u"LKP_CAD_ACOMPANHANTE"_s, 24 });
    colunas.push_back({ u"Status"_s, u"SUP_EXTERNO_STATUS"_s, 34 });

    TRptGroup *dia = pRelatorio.AddGroup(u"ppGroup_Data"_s);
    dia->BreakField = u"DATA_INI"_s;
    dia->KeepTogether = true;
    TRptBand &cabDia = *dia->Header();
    cabDia.HeightMm = 6;
    montar.Label(&cabDia, u"ppLbl_Data"_s, u"Data:"_s, QRectF(0, 0.5, 12, 5))->Font.Bold = true;
    montar.DBText(
        &cabDia, u"ppDBText_DATA_INI"_s, Pipeline, u"DATA_INI"_s, QRectF(12, 0.5, 30, 5), u"dd/mm/yyyy"_s);
    if (pPorVeiculo) {
        TRptGroup *veiculo = pRelatorio.AddGroup(u"ppGroup_Veiculo"_s);
        veiculo->BreakField = u"LKP_VEICULO"_s;
        veiculo->KeepTogether = true;
        TRptBand &cabVeiculo = *veiculo->Header();
        cabVeiculo.HeightMm = 6;
        montar.Label(&cabVeiculo, u"ppLbl_Veiculo"_s, u"Veículo:"_s, QRectF(4, 0.5, 16, 5))->Font.Bold = true;
        montar.DBText(
            &cabVeiculo, u"ppDBText_LKP_VEICULO"_s, Pipeline, u"LKP_VEICULO"_s, QRectF(20, 0.5, 80, 5));
    }

    TRptBand &detalhe = *pRelatorio.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(pRelatorio, detalhe, kLargura);
    for (TRptDBText *texto : montar.Columns(&cabecalho, &detalhe, Pipeline, colunas, 21, 5))
        texto->Font.SizePt = kFonte;
    // Eleven columns fit the landscape page in a small type.
    for (const TRptColumn &coluna : colunas) {
        auto *rotulo = pRelatorio.findChild<TRptLabel *>(u"ppLbl_"_s + coluna.FieldName);
        rotulo->Font.SizePt = kFonte;
        TRptBuilder::WrapWhenWider(*rotulo);
    }
    TRptBuilder::Wrap(*pRelatorio.findChild<TRptDBText *>(u"ppDBText_OBSERVACAO"_s));
    pRelatorio.findChild<TRptDBText *>(u"ppDBText_SUP_EXTERNO_STATUS"_s)->OnGetText
        = [this](TRptText &pTexto, QString &pSaida) {
              QColor cor;
              pSaida = TextoStatus(Pipeline->Value(u"SUP_EXTERNO_STATUS"_s).AsInteger(),
                  Pipeline->Value(u"CONFIRMACAO"_s).AsInteger(), &cor);
              pTexto.FontColor = cor;
          };
    if (pPorVeiculo)
        pRelatorio.findChild<TRptDBText *>(u"ppDBText_SUP_EXTERNO_TIPO_PASSAGEIRO"_s)->OnGetText
            = [this](TRptText &, QString &pSaida) {
                  pSaida = TTextosSuporteExterno::TipoPassageiro().value(
                      Pipeline->Value(u"SUP_EXTERNO_TIPO_PASSAGEIRO"_s).AsInteger());
              };
}
