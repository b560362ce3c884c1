#include "fixedreports/TDMRel_ReplicacaoParada.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 277;
const QString kTitulo = u"Consulta de Replicações Paradas"_s;

const QString kSelect = u"select distinct \n"
                        "      h.DATA_HORA, \n"
                        "      c.ID, \n"
                        "      c.CNPJ_CPF, \n"
                        "      coalesce(c.RAZAO_SOCIAL, c.FANTASIA) AS RAZAO_SOCIAL, \n"
                        "      c.E_MAIL, \n"
                        "      s.DESCRICAO AS SATELITE, \n"
                        "      s.ALIAS, \n"
                        "      s.ID_BASE, \n"
                        "      s.FK_REPLICADOR_CENTRAL AS ID_CENTRAL\n"
                        "  from REPLICACAO_HISTORICO h \n"
                        "  inner join REPLICADOR_SATELITE s on (s.id = h.FK_REPLICADOR_SATELITE) \n"
                        "  inner join CADASTRO C on (C.ID = S.FK_CADASTRO and C.STATUS = 1) \n"
                        " where "_s;

} // namespace

TDMRel_ReplicacaoParada::TDMRel_ReplicacaoParada(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_ReplicacaoParada"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipe = NovoPipeline(u"Pipe"_s, FQuery);
    ppRep_ReplicacaoParada = NovoRelatorio(u"ppRep_ReplicacaoParada"_s, true);
    MontarLayout();
}

TDMRel_ReplicacaoParada::~TDMRel_ReplicacaoParada() = default;

void TDMRel_ReplicacaoParada::Preparar()
{
    IniciarTransacao();
    const int dias = qBound(1, FDias, 100);
    QString filtro;
    TPN_DataBase::Filtro(filtro,
        u"h.ULTIMO_STATUS = 1 and cast(h.data_hora as date) <= dateadd(-%1 day to current_date)"_s.arg(dias),
        true);
    FQuery->SQL().SetText(kSelect + u'\n' + filtro + u"   order by h.DATA_HORA asc"_s);
    ppLbl_Filtro->Caption = u"Empresas sem replicar a %1 dias"_s.arg(dias);
    ppLbl_Empresa->Caption = EmpresaConfigurada(u"RAZAO_SOCIAL"_s);
}

void TDMRel_ReplicacaoParada::Gerar()
{
    Preparar();
    Entregar(*ppRep_ReplicacaoParada, kTitulo);
}

QString TDMRel_ReplicacaoParada::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    Preparar();
    return EntregarArquivo(*ppRep_ReplicacaoParada, kTitulo, pPasta, pFormato);
}

void TDMRel_ReplicacaoParada::MontarLayout()
{
    TRptReport &rel = *ppRep_ReplicacaoParada;
    rel.SetDataPipeline(Pipe);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 21;
    ppLbl_Empresa = CabecalhoPadrao(cabecalho, u"REPLICAÇÕES PARADAS"_s, kLargura, false).Empresa;
    ppLbl_Filtro = Rotulo(cabecalho, u"ppLbl_Filtro"_s, QString(), 0, 15, kLargura);

    // One group over the whole list: its header carries the column captions once.
    TRptGroup *lista = rel.AddGroup(u"ppGroup_Lista"_s);
    lista->BreakFunction = [] { return Variant(0); };
    lista->KeepTogether = true;
    const QList<std::pair<QString, double>> colunas { { u"ID"_s, 15 }, { u"RAZAO_SOCIAL"_s, 58 },
        { u"CNPJ_CPF"_s, 34 }, { u"E_MAIL"_s, 45 }, { u"SATELITE"_s, 33 }, { u"ALIAS"_s, 23 },
        { u"ID_BASE"_s, 16 }, { u"ID_CENTRAL"_s, 21 }, { u"DATA_HORA"_s, 32 } };
    const QStringList titulos { u"Código"_s, u"Empresa"_s, u"CNPJ/CPF"_s, u"Email"_s, u"Satélite"_s,
        u"Alias"_s, u"ID_Base"_s, u"ID_Central"_s, u"DATA/HORA"_s };
    QList<std::pair<QString, double>> cabecalhos;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        cabecalhos.append({ titulos[i], colunas[i].second });
    TRptBand &cabLista = *lista->Header();
    cabLista.HeightMm = 6;
    Colunas(cabLista, 0.5, cabecalhos);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLargura);
    double esquerda = 0;
    for (const auto &[campo, largura] : colunas) {
        Texto(detalhe, Pipe, campo, esquerda, largura,
            campo == u"DATA_HORA"_s ? u"dd/mm/yyyy hh:nn"_s : QString());
        esquerda += largura;
    }
}
