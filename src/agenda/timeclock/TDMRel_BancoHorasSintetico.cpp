#include "agenda/timeclock/TDMRel_BancoHorasSintetico.h"

#include "agenda/timeclock/TPontoTextos.h"
#include "customers/reports/TRelClientes.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"

using namespace Qt::StringLiterals;
using namespace TRelClientes;

namespace {

constexpr double kLargura = 190;
const QString kTitulo = u"Relatório Sintético de Banco de Horas"_s;

} // namespace

TDMRel_BancoHorasSintetico::TDMRel_BancoHorasSintetico(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_BancoHorasSintetico"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_BancoHoras = NovoRelatorio(u"ppRep_BancoHoras"_s);
    MontarLayout();
}

TDMRel_BancoHorasSintetico::~TDMRel_BancoHorasSintetico() = default;

QString TDMRel_BancoHorasSintetico::Sql() const
{
    QString filtro;
    if (Empresa != 0)
        TPN_DataBase::FiltraNro(filtro, u"Emp.ID"_s, Empresa, TNumericoFiltro::Igual, true);
    if (Funcionario != 0)
        TPN_DataBase::FiltraNro(filtro, u"cad.ID"_s, Funcionario, TNumericoFiltro::Igual, true);
    if (!FuncIDs.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"cad.ID"_s, &FuncIDs, true);
    if (Departamento != 0)
        TPN_DataBase::FiltraNro(
            filtro, u"CadF.FK_DEPARTAMENTO"_s, Departamento, TNumericoFiltro::Igual, true);
    if (StatusFuncionario == 1 || StatusFuncionario == 2)
        TPN_DataBase::FiltraNro(filtro, u"Cad.STATUS"_s, StatusFuncionario, TNumericoFiltro::Igual, true);
    TPN_DataBase::Filtro(filtro, u"CAD.CHK_FUNCIONARIO = 'S'"_s, true);
    return u"select Emp.RAZAO_SOCIAL empresa, Cad.ID, Cad.RAZAO_SOCIAL razao_social,\n"
           "  (select SALDO from SP_GET_BANCO_HORAS(Emp.ID, Cad.ID, 'S')) SALDO_CONSOLIDADO,\n"
           "  (select SALDO from SP_GET_BANCO_HORAS(Emp.ID, Cad.ID, 'N')) SALDO_ATUAL\n"
           "from CADASTRO Cad\n"
           "inner join CADASTRO_FUNCIONARIO CadF on (CadF.FK_CADASTRO = Cad.ID)\n"
           "inner join CADASTRO Emp on (Emp.ID = Cad.FK_EMPRESA)\n"
           " where 1=1 and "_s
        + filtro + u"\norder by Cad.RAZAO_SOCIAL"_s;
}

void TDMRel_BancoHorasSintetico::Preparar()
{
    IniciarTransacao();
    FQuery->Close();
    FQuery->SQL().SetText(Sql());
}

void TDMRel_BancoHorasSintetico::Gerar()
{
    Preparar();
    Entregar(*ppRep_BancoHoras, kTitulo);
}

QString TDMRel_BancoHorasSintetico::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    Preparar();
    return EntregarArquivo(*ppRep_BancoHoras, kTitulo, pPasta, pFormato);
}

void TDMRel_BancoHorasSintetico::FieldGetText(const Variant &pValor, QString &pTexto)
{
    if (!pValor.IsNullOrEmpty())
        pTexto = TPontoTextos::BancoHoras(pValor.AsInt64(), true);
}

void TDMRel_BancoHorasSintetico::FieldGetTextCentesimal(const Variant &pValor, QString &pTexto)
{
    if (!pValor.IsNullOrEmpty())
        pTexto = TPontoTextos::BancoHorasCentesimal(pValor.AsInt64());
}

void TDMRel_BancoHorasSintetico::MontarLayout()
{
    TRptReport &rel = *ppRep_BancoHoras;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 26;
    auto *titulo = Rotulo(
        cabecalho, u"ppLbl_Titulo"_s, u"Relatório Banco de Horas - Sintético"_s, 0, 0, kLargura - 50);
    titulo->Font.SizePt = 12;
    DataEPaginas(cabecalho, kLargura, 0);
    cabecalho.Add<TRptLine>(u"ppLine1"_s, 0, 8.5, kLargura, 1);
    Texto(cabecalho, Pipeline, u"empresa"_s, 0, 10, kLargura / 2);
    auto *site = Rotulo(cabecalho, u"ppLbl_Site"_s, TDMRel_ImpressaoTela::EnderecoWeb(), kLargura / 2, 10,
        kLargura / 2, false);
    site->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    cabecalho.Add<TRptLine>(u"ppLine2"_s, 0, 16, kLargura, 1);
    Colunas(cabecalho, u"ppLbl_Coluna"_s, 18,
        { { u"Código"_s, 20 }, { u"Funcionário"_s, 90 }, { u"Saldo Consolidado"_s, 40 },
            { u"Saldo Atual"_s, 40 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    Campos(detalhe, Pipeline, { { u"ID"_s, 20 }, { u"razao_social"_s, 90 } });
    double esquerda = 110;
    for (const QString &campo : { u"SALDO_CONSOLIDADO"_s, u"SALDO_ATUAL"_s }) {
        auto *saldo = Texto(detalhe, Pipeline, campo, esquerda, 0, 40);
        saldo->OnGetText = [this, campo](TRptText &, QString &pTexto) {
            const Variant valor = Pipeline->Value(campo);
            if (valor.IsNullOrEmpty())
                return;
            QString horas, decimal;
            FieldGetText(valor, horas);
            FieldGetTextCentesimal(valor, decimal);
            pTexto = horas + u" / "_s + decimal;
        };
        esquerda += 40;
    }
}
