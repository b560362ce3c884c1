#include "customers/TfCfg_ParametrosInternos.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "config/TCfg_Parametro.h"
#include "config/TCfg_ParametroCodigos.h"
#include "config/TSysCfgTipos.h"
#include "core/TExceptions.h"
#include "customers/TCad_Empresa.h"
#include "customers/TCns_Empresa.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCfg_ParametrosInternos> fCfg_ParametrosInternos;

namespace {

struct TCaixaAtividade {
    const char *Nome;
    const char *Caption;
    const char *Campo;
};

const TCaixaAtividade kAtividades[] = {
    { "DBChkBox_PrestadorServico", "Prestador de serviço", "CHK_PRESTADOR_SERVICO" },
    { "DBChkBox_Industrial", "Industrial", "CHK_INDUSTRIAL" },
    { "DBChkBox_Importador", "Importador", "CHK_IMPORTADOR" },
    { "DBChkBox_Exportador", "Exportador", "CHK_EXPORTADOR" },
    { "DBChkBox_Atacado", "Atacado", "CHK_ATACADO" },
    { "DBChkBox_Varejo", "Varejo", "CHK_VAREJO" },
    { "DBChkBox_DepositoFechado", "Deposito Fechado", "CHK_DESPOSITO_FECHADO" },
};

const TCaixaAtividade kDocumentosFiscais[] = {
    { "DBCmbBox_NFModelo1", "Nota Fiscal - Modelo 1", "DOC_FISCAL_NF_MODELO1" },
    { "DBCmbBox_NFeModelo55", "NFe - Modelo 55", "DOC_FISCAL_NFE_MODELO55" },
    { "DBCmbBox_NFCeModelo65", "NFce - Modelo 65", "DOC_FISCAL_NFCE_MODELO65" },
    { "DBCmbBox_Outros", "Outros(Nao Impressos pelo Sistema)", "DOC_FISCAL_OUTROS" },
};

// The first line names the regime, the next ones the CRTs it takes; lines end in CR.
QString MensagemRegime(const QString &pRegime, const QStringList &pCRTs)
{
    QString mensagem = u"Para Regime de Apuração de ICMS "_s + pRegime + u",\ré necessário que o CRT seja "_s;
    for (qsizetype i = 0; i < pCRTs.size(); ++i)
        mensagem += (i == 0 ? QString() : u"\rou "_s) + u'"' + pCRTs[i] + u"\" "_s;
    return mensagem;
}

void ExigirCRT(int pCRT, std::initializer_list<TTrbtCRT> pPermitidos, const QString &pMensagem)
{
    for (const TTrbtCRT permitido : pPermitidos)
        if (pCRT == int(permitido))
            return;
    throw TExceptionValidacao(pMensagem);
}

void Maiusculas(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toUpper(); };
}

} // namespace

bool TfCfg_ParametrosInternos::UsuarioPodeAbrir()
{
    return TPN_ControleUsuario::PermissaoUsuarioAdministrador();
}

TfCfg_ParametrosInternos::TfCfg_ParametrosInternos(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    // The screen edits every own company and the installation's fiscal switches.
    if (!UsuarioPodeAbrir())
        throw TExceptionValidacao(u"ACESSO RESTRITO!"_s);
    setObjectName(u"fCfg_ParametrosInternos"_s);
    SetCaption(u"Parametros Internos"_s);
    FCns_Empresa = TBasePesquisa::Create<TCns_Empresa>(this);
    FCad_Empresa = TBaseSistema::Create<TCad_Empresa>(this);
    FCad_Fiscal = TBaseSistema::Create<TCad_CadastroFiscal>(FCad_Empresa);
    FCfg_Parametro = TBaseSistema::Create<TCfg_Parametro>(FCad_Empresa);
    CriarCadastro({
        .Registro = FCad_Empresa,
        .Consulta = TConsultaCadastro::De(FCns_Empresa),
        .Colunas = { { u"ID"_s, u"Codigo"_s }, { u"RAZAO_SOCIAL"_s, u"Razao Social"_s },
            { u"FANTASIA"_s, u"Fantasia"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Razao,
        .NomeExcluir = u"a Empresa"_s,
        .NomeCancelar = u"da Empresa"_s,
        .Captions = { u"F2 Novo"_s, u"F3 Editar"_s, u"Excluir"_s, u"F10 Gravar"_s, u"Cancelar"_s },
        .BarraEmbaixo = true,
    });
    LigarCampos();
    fCfg_ParametrosInternos = this;
}

TfCfg_ParametrosInternos::~TfCfg_ParametrosInternos() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TfCfg_ParametrosInternos::Filtros()
{
    return Grade {
        { u"  Codigo"_s, u"  Razao Social"_s, u"  Fantasia"_s, u"  CNPJ / CPF"_s, Vazio() },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com([this](TPNEdit &pEdit) {
                pEdit.OnKeyPress = [this](QObject *Sender, QChar &Key) { Ed_CodigoKeyPress(Sender, Key); };
            }),
            Kit(Ed_Razao, u"Ed_Razao"_s).Com(Maiusculas),
            Kit(Ed_Fantasia, u"Ed_Fantasia"_s).Com(Maiusculas),
            Kit(Ed_CnpjCpf, u"Ed_CnpjCpf"_s).Com(Maiusculas),
            BotaoPesquisar(),
        },
    };
}

TItem TfCfg_ParametrosInternos::Principal()
{
    // Four lines of business to a row.
    std::vector<std::vector<TItem>> atividades(2);
    for (const TCaixaAtividade &definicao : kAtividades)
        atividades[size_t(FAtividades.size() / 4)].push_back(
            Kit<TPNCheckBox>(QString::fromLatin1(definicao.Nome))
                .Texto(QString::fromUtf8(definicao.Caption))
                .Com([this](TPNCheckBox &pCaixa) { FAtividades << &pCaixa; }));
    // The second row filled with empty cells to the first's width.
    atividades.back().resize(atividades.front().size());
    std::vector<TCampo> documentos;
    for (const TCaixaAtividade &definicao : kDocumentosFiscais)
        documentos.push_back({ QString::fromUtf8(definicao.Caption),
            Kit<TPNComboBox>(QString::fromLatin1(definicao.Nome))
                .Itens({ TCfg_ParametroCodigos::Sim, TCfg_ParametroCodigos::Nao })
                .Com([this](TPNComboBox &pCombo) { FDocumentosFiscais << &pCombo; }) });
    return Coluna {
        u"Parametros Por Empresa:"_s,
        Formulario {
            { u"Codigo"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Razao Social"_s, Kit(DBEd_Razao, u"DBEd_Razao"_s) },
            { u"C.N.P.J. / C.P.F."_s,
                Kit(DBEd_CnpjCpf, u"DBEd_CnpjCpf"_s).Com([this](TPNEdit &pEdit) {
                    pEdit.OnExit = [this](QObject *) { DBEd_CnpjCpfExit(); };
                }) },
            { u"I.E. / R.G."_s, Kit(DBEd_InscRG, u"DBEd_InscRG"_s) },
            { u"Regime Tributário"_s,
                Kit(DBCmbBox_RegimeApuracao, u"DBCmbBox_RegimeApuracao"_s)
                    .Itens(TextosRegimeApuracaoICMS()) },
            { u"CRT:"_s, Kit(DBCmbBox_CRT, u"DBCmbBox_CRT"_s).Itens(TextosCRT()) },
        },
        Kit<TPNGroupBox>(u"GrpBox_Atividade"_s).Titulo(u"Atividade"_s).Conteudo(Grade(std::move(atividades))),
        u"Parametros Gerais (Valido Para Todas as Empresas)"_s,
        u"Emissao de Documento Fiscal:"_s,
        Formulario(documentos),
        Estica(),
    };
}

void TfCfg_ParametrosInternos::LigarCampos()
{
    TPN_Interface::SetField(FCad_Empresa->DataSource(), { u"ID"_s }, DBLbl_ID);
    TPN_Interface::SetField(FCad_Empresa->DataSource(), { u"RAZAO_SOCIAL"_s }, DBEd_Razao);
    TPN_Interface::SetField(FCad_Empresa->DataSource(), { u"CNPJ_CPF"_s }, DBEd_CnpjCpf);
    TPN_Interface::SetField(FCad_Empresa->DataSource(), { u"INSCRICAO_RG"_s }, DBEd_InscRG);
    TPN_Interface::SetField(
        FCad_Fiscal->DataSource(), { u"REGIME_APURACAO_ICMS"_s }, DBCmbBox_RegimeApuracao);
    TPN_Interface::SetField(FCad_Fiscal->DataSource(), { u"CRT"_s }, DBCmbBox_CRT);
    for (int i = 0; i < FAtividades.size(); ++i)
        TPN_Interface::SetField(
            FCad_Empresa->DataSource(), { QString::fromLatin1(kAtividades[i].Campo) }, FAtividades[i]);
    for (int i = 0; i < FDocumentosFiscais.size(); ++i)
        TPN_Interface::SetField(FCfg_Parametro->DataSource(),
            { QString::fromLatin1(kDocumentosFiscais[i].Campo) }, FDocumentosFiscais[i]);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

// The company's identification is shown, never edited here, apart from its tax number.
void TfCfg_ParametrosInternos::AoMudarModo(bool pEditando)
{
    for (QWidget *identificacao : { static_cast<QWidget *>(DBLbl_ID), static_cast<QWidget *>(DBEd_Razao),
             static_cast<QWidget *>(DBEd_InscRG) })
        identificacao->setEnabled(false);
    DBEd_CnpjCpf->setEnabled(pEditando);
    if (!pEditando)
        return;
    QApplication::processEvents();
    TPN_Interface::SetFocus(DBCmbBox_RegimeApuracao);
}

void TfCfg_ParametrosInternos::Carregar(const Variant &pId)
{
    FCad_Empresa->LoadFromDB({ pId });
    FCad_Fiscal->LoadFromDB({ pId });
    FCfg_Parametro->LoadFromDB({ Variant(1) });
}

// A record without rows cannot be put in edit, so a company without a fiscal profile gets a
// new one to fill in.
void TfCfg_ParametrosInternos::GarantirPerfilFiscal()
{
    if (FCad_Fiscal->DtSet()->IsEmpty())
        FCad_Fiscal->Incluir();
}

void TfCfg_ParametrosInternos::AposIncluir()
{
    // A new company empties its details; the installation's switches stay those of row 1.
    FCfg_Parametro->LoadFromDB({ Variant(1) });
    GarantirPerfilFiscal();
}

void TfCfg_ParametrosInternos::AposEditar()
{
    GarantirPerfilFiscal();
}

void TfCfg_ParametrosInternos::FiltrarPorId(const Variant &pId)
{
    FCns_Empresa->ID = pId.AsInteger();
}

void TfCfg_ParametrosInternos::Ed_CodigoKeyPress(QObject *Sender, QChar &Key)
{
    TPN_Interface::KeyPressNumeric(Sender, Key);
}

// A number another party already has: open that company, or give the number up.
void TfCfg_ParametrosInternos::DBEd_CnpjCpfExit()
{
    const int outro = FCad_Empresa->EncontraCNPJ_CPF(DBEd_CnpjCpf->text(), FCad_Empresa->DtSet()->State());
    if (outro == 0)
        return;
    if (!TPN_Mensagem::Confirmacao(u"Foi Encontrado um Registro com o mesmo CNPJ/CPF, deseja abri-lo?"_s)) {
        FCad_Empresa->Campo(u"CNPJ_CPF"_s)->Clear();
        return;
    }
    FCad_Empresa->Cancelar();
    ModoEdicao(false);
    ReabrirConsultaCom(Variant(outro));
    MostrarPrincipal();
}

void TfCfg_ParametrosInternos::CopiarFiltros()
{
    if (!Ed_Codigo->text().trimmed().isEmpty())
        FCns_Empresa->ID = Ed_Codigo->text().trimmed().toInt();
    if (!Ed_Razao->text().trimmed().isEmpty())
        FCns_Empresa->Razao = Ed_Razao->text().trimmed();
    if (!Ed_Fantasia->text().trimmed().isEmpty())
        FCns_Empresa->Fantasia = Ed_Fantasia->text().trimmed();
    if (!Ed_CnpjCpf->text().trimmed().isEmpty())
        FCns_Empresa->CNPJ_CPF = Ed_CnpjCpf->text().trimmed();
}

void TfCfg_ParametrosInternos::ValidarGravacao()
{
    const TDataSet &empresa = *FCad_Empresa->DtSet();
    bool todasNao = true;
    for (const TCaixaAtividade &definicao : kAtividades)
        todasNao = todasNao && empresa.FieldByName(QString::fromLatin1(definicao.Campo)).AsString() == u"N";
    if (todasNao)
        throw TExceptionValidacao(u"Selecione um Ramo de Atividade!"_s);
    const TField &regime = FCad_Fiscal->DtSet()->FieldByName(u"REGIME_APURACAO_ICMS"_s);
    const TField &crt = FCad_Fiscal->DtSet()->FieldByName(u"CRT"_s);
    if (regime.IsNull())
        throw TExceptionValidacao(u"Informe o regime de apuração de icms!"_s);
    if (crt.IsNull())
        throw TExceptionValidacao(u"Informe o CRT!"_s);
    switch (TCadRegimeApuracaoICMS(regime.AsInteger())) {
    case TCadRegimeApuracaoICMS::CadRegICMS_SIMPLES_NACIONAL:
        ExigirCRT(crt.AsInteger(),
            { TTrbtCRT::TrbtCRT_SimplesNacional, TTrbtCRT::TrbtCRT_SimplesNacionalExcesso },
            MensagemRegime(u"\"Simples Nacional\""_s,
                { u"Simples Nacional"_s, u"Simples Nacional - Excesso de sublimite da receita bruta"_s }));
        break;
    case TCadRegimeApuracaoICMS::CadRegICMS_Mei:
        ExigirCRT(crt.AsInteger(), { TTrbtCRT::TrbtCRT_MEI }, MensagemRegime(u"\"MEI\""_s, { u"MEI"_s }));
        break;
    case TCadRegimeApuracaoICMS::CadRegICMS_RPA:
    case TCadRegimeApuracaoICMS::CadRegICMS_LucroReal:
        ExigirCRT(crt.AsInteger(), { TTrbtCRT::TrbtCRT_RegimeNormal },
            MensagemRegime(u"\"Lucro Presumido/RPA\" ou \"Lucro Real\""_s, { u"Regime Normal"_s }));
        break;
    default:
        break;
    }
}
