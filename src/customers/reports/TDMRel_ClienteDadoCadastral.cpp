#include "customers/reports/TDMRel_ClienteDadoCadastral.h"

#include "core/TDadosGerais.h"
#include "customers/reports/TRelClientes.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"

using namespace Qt::StringLiterals;
using namespace TRelClientes;

namespace {

constexpr double kLargura = 190;
constexpr int kLinhasObservacao = 21;
const QString kTitulo = u"Relatório de Dados Cadastrais"_s;

} // namespace

TDMRel_ClienteDadoCadastral::TDMRel_ClienteDadoCadastral(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_ClienteDadoCadastral"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_Geral = NovoRelatorio(u"ppRep_Geral"_s);
    MontarLayout();
}

TDMRel_ClienteDadoCadastral::~TDMRel_ClienteDadoCadastral() = default;

QString TDMRel_ClienteDadoCadastral::GerarFiltro() const
{
    QString filtro;
    TPN_DataBase::Filtro(filtro, u"Cad.CHK_CLIENTE = 'S' "_s, true);
    const std::pair<const char *, int> chaves[] = {
        { "Cad.ID", Cadastro },
        { "Cad.FK_VENDEDOR", Vendedor },
        { "MUN.CODIGO_MUNICIPIO", Cidade },
        { "Cad.FK_CADASTRO_GRUPO", Grupo },
    };
    for (const auto &[campo, valor] : chaves)
        if (valor != 0)
            TPN_DataBase::FiltraNro(filtro, QString::fromLatin1(campo), valor, TNumericoFiltro::Igual, true);
    // The typed text is bound, never written into the statement. Like the printed address, the
    // expression has no null handling: a main address missing any of its parts never matches.
    if (!Endereco.isEmpty())
        TPN_DataBase::Filtro(filtro,
            u"UPPER(CE.TIPO || ' ' || CE.LOGRADOURO || ', ' || CE.NUMERO || ',' || CE.BAIRRO) like :ENDERECO"_s,
            true);
    return filtro;
}

QString TDMRel_ClienteDadoCadastral::Sql() const
{
    const QString sql
        = u"select Cad.ID, Cad.RAZAO_SOCIAL, Cad.FANTASIA, Cad.CNPJ_CPF, Cad.INSCRICAO_RG, "
          u"Cad.DATA_CADASTRO,\n"
          "  Cad.E_MAIL, Cad.FK_CADASTRO_GRUPO, Cad.FK_VENDEDOR,\n"
          "  CE.FONE, CE.CELULAR, CE.LOGRADOURO, CE.CIDADE, CE.CEP, CE.UF, CE.CONTATO, CE.COMPLEMENTO,\n"
          "  CG.DESCRICAO LKP_CADASTRO_GRUPO, Ven.FANTASIA LKP_VENDEDOR, Sis.DESCRICAO LKP_SISTEMA,\n"
          "  coalesce(CE.TIPO, '') || ' ' || coalesce(CE.LOGRADOURO, '') || ', ' || coalesce(CE.NUMERO, '')\n"
          "    || ',' || coalesce(CE.BAIRRO, '') || ', ' || coalesce(CE.COMPLEMENTO, '') ENDERECO,\n"
          "  coalesce(CE.FONE, '') || '/' || coalesce(CE.CELULAR, '') FONE_CEL,\n"
          "  coalesce(trim(CE.UF), '') || '/' || coalesce(CE.CEP, '') UF_CEP,\n"
          "  iif(Cad.CHK_REPLICACAO = 'S', 'SIM', 'NÃO') DATA_CENTER\n"
          "from CADASTRO Cad\n"
          "left join CADASTRO_ENDERECO CE on Cad.ID = CE.FK_CADASTRO and CE.TIPO_ENDERECO = 0\n"
          "left join UF_MUNICIPIO_IBGE MUN on MUN.ID = CE.FK_UF_MUNICIPIO_IBGE\n"
          "left join CADASTRO_GRUPO CG on CG.ID = Cad.FK_CADASTRO_GRUPO\n"
          "left join CADASTRO Ven on Ven.ID = Cad.FK_VENDEDOR\n"
          "left join CADASTRO_SISTEMA CS on Cad.ID = CS.FK_CADASTRO\n"
          "left join SISTEMA Sis on Sis.ID = CS.FK_SISTEMA"_s;
    // A page per customer needs each customer's rows together; the systems follow in the order
    // they were added.
    return ComCondicao(sql, GerarFiltro()) + u"\norder by Cad.ID, CS.ID"_s;
}

void TDMRel_ClienteDadoCadastral::Preparar()
{
    FQuery->Close();
    FQuery->SQL().SetText(Sql());
    if (!Endereco.isEmpty())
        FQuery->ParamByName(u"ENDERECO"_s).SetAsString(u'%' + Endereco.toUpper() + u'%');
    const Variant empresa
        = TBaseDadosPadrao::BD()->GetLookup(Variant(TDadosGerais::getInstance().EmpresaID()), u"ID"_s,
            u"CADASTRO"_s, u"FANTASIA"_s, QString(), nullptr, true);
    ppLbl_Empresa_Fantasia->Caption = empresa.IsNullOrEmpty() ? QString() : empresa.AsString();
    IniciarTransacao();
}

void TDMRel_ClienteDadoCadastral::Gerar()
{
    Preparar();
    Entregar(*ppRep_Geral, kTitulo);
}

QString TDMRel_ClienteDadoCadastral::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    Preparar();
    return EntregarArquivo(*ppRep_Geral, kTitulo, pPasta, pFormato);
}

void TDMRel_ClienteDadoCadastral::MontarLayout()
{
    TRptReport &rel = *ppRep_Geral;
    rel.SetDataPipeline(Pipeline);
    ppGroup_Cliente = rel.AddGroup(u"ppGroup_Cliente"_s);
    ppGroup_Cliente->BreakField = u"ID"_s;
    ppGroup_Cliente->NewPage = true;
    MontarCabecalho(*ppGroup_Cliente->Header());
    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    Texto(detalhe, Pipeline, u"LKP_SISTEMA"_s, 5, 0.5, kLargura - 5);
    MontarRodape(*ppGroup_Cliente->Footer());

    // Each system line takes a little from the notes, but every customer starts with the whole
    // ruled area again: the shrinking never carries over from one customer to the next.
    TRptBand *rodape = ppGroup_Cliente->Footer();
    ppGroup_Cliente->Header()->BeforePrint = [rodape](TRptBand &) { rodape->HeightMm = kAlturaRodape; };
    detalhe.BeforePrint = [rodape](TRptBand &) { rodape->HeightMm -= kReducaoRodape; };
}

void TDMRel_ClienteDadoCadastral::MontarCabecalho(TRptBand &pBanda)
{
    pBanda.HeightMm = 78;
    auto *moldura = pBanda.Add<TRptShape>(u"ppShape_Logo"_s, 0, 0, 30, 20);
    moldura->BrushColor = QColor();
    auto *casa = Rotulo(pBanda, u"ppLbl_Casa"_s, u"NORVIA SISTEMAS"_s, 35, 0, 100);
    casa->Font.SizePt = 12;
    Rotulo(pBanda, u"ppLbl_Site"_s, TDMRel_ImpressaoTela::EnderecoWeb(), 35, 6, 100, false);
    auto *titulo = Rotulo(pBanda, u"ppLbl_Titulo"_s, u"CADASTRO DE CLIENTES - ANALITICO"_s, 35, 11, 105);
    titulo->Font.SizePt = 11;
    ppLbl_Empresa_Fantasia = Rotulo(pBanda, u"ppLbl_Empresa_Fantasia"_s, QString(), 35, 16, 105, false);
    DataEPaginas(pBanda, kLargura, 0);

    // Caption and value pairs in two columns, row by row.
    const std::pair<const char *, const char *> pares[] = {
        { "ID", "ID" },
        { "CNPJ/CPF", "CNPJ_CPF" },
        { "ENDEREÇO", "ENDERECO" },
        { "E-MAIL", "E_MAIL" },
        { "RAZÃO SOCIAL", "RAZAO_SOCIAL" },
        { "INSC", "INSCRICAO_RG" },
        { "CIDADE", "CIDADE" },
        { "FONE/CEL", "FONE_CEL" },
        { "FANTASIA", "FANTASIA" },
        { "DATA DE CADASTRO", "DATA_CADASTRO" },
        { "UF/CEP", "UF_CEP" },
        { "G. EMPRESAS", "LKP_CADASTRO_GRUPO" },
        { "VENDEDOR", "LKP_VENDEDOR" },
        { "DATA CENTER", "DATA_CENTER" },
        { "CONTATO", "CONTATO" },
    };
    int n = 0;
    for (const auto &[legenda, campo] : pares) {
        const double esquerda = (n % 2) * (kLargura / 2);
        const double topo = 24 + (n / 2) * 6;
        Rotulo(
            pBanda, u"ppLbl_Campo"_s + QString::number(++n), QString::fromUtf8(legenda), esquerda, topo, 37);
        // A long address or name breaks into lines and moves the rows below it down.
        TRptBuilder::Wrap(
            *Texto(pBanda, Pipeline, QString::fromLatin1(campo), esquerda + 37, topo, kLargura / 2 - 38));
    }
    pBanda.Add<TRptLine>(u"ppLine1"_s, 0, 72, kLargura, 1);
    Rotulo(pBanda, u"ppLbl_Sistemas"_s, u"SISTEMAS UTILIZADOS"_s, 0, 73, 80);
}

void TDMRel_ClienteDadoCadastral::MontarRodape(TRptBand &pBanda)
{
    pBanda.HeightMm = kAlturaRodape;
    pBanda.Stretch = false;
    Rotulo(pBanda, u"ppLbl_Observacoes"_s, u"Observações"_s, 0, 2, 60);
    for (int i = 0; i < kLinhasObservacao; ++i)
        pBanda.Add<TRptLine>(u"ppLine_Obs"_s + QString::number(i + 1), 0, 12 + i * 5.7, kLargura, 1);
}
