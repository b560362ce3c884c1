#include "customers/TfCad_Funcionario.h"

#include "customers/TCad_Cadastro.h"
#include "customers/TCad_FuncionarioDados.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Funcionario> fCad_Funcionario;

namespace {

// The search's status combo: "Todos", then the party's status codes in their order.
constexpr int kStatusAtivo = 1;
const QString kParametroNome = u"NOME"_s;

} // namespace

// ---- TCns_Funcionario -------------------------------------------------------------------------

QString TCns_Funcionario::RetornaSQL()
{
    return u"select ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, STATUS from CADASTRO where "_s + RetornaFiltro()
        + u" order by RAZAO_SOCIAL, ID"_s;
}

QString TCns_Funcionario::RetornaFiltro()
{
    QString filtro = u"CHK_FUNCIONARIO = 'S'"_s;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"ID"_s, ID, TNumericoFiltro::Igual, true);
    if (!Nome.isEmpty())
        TPN_DataBase::Filtro(filtro, u"RAZAO_SOCIAL like :"_s + kParametroNome, true);
    if (Status == 1 || Status == 2)
        TPN_DataBase::FiltraNro(filtro, u"STATUS"_s, Status, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_Funcionario::LimpaFiltro()
{
    ID = 0;
    Nome.clear();
    Status = kSemStatus;
}

void TCns_Funcionario::AtribuirParametros(TAbsQuery &pQuery)
{
    if (pQuery.ParamNames().contains(kParametroNome))
        pQuery.ParamByName(kParametroNome).SetAsString(u'%' + Nome + u'%');
}

// ---- TfCad_Funcionario ------------------------------------------------------------------------

TfCad_Funcionario::TfCad_Funcionario(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Funcionario"_s);
    SetCaption(u"Cadastro de Funcionário"_s);
    FCns = TBasePesquisa::Create<TCns_Funcionario>(this);
    FCad = TBaseSistema::Create<TCad_Cadastro>(this);
    FDados = TBaseSistema::Create<TCad_FuncionarioDados>(FCad);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"CNPJ_CPF"_s, u"Nº do CPF"_s },
            { u"RAZAO_SOCIAL"_s, u"Nome"_s }, { u"FANTASIA"_s, u"Apelido"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBEd_Razao,
        .NomeExcluir = u"o Funcionário"_s,
        .NomeCancelar = u"do Funcionário"_s,
    });
    const std::pair<const char *, QWidget *> campos[]
        = { { "ID", DBLbl_Codigo }, { "RAZAO_SOCIAL", DBEd_Razao }, { "FANTASIA", DBEd_Fantasia },
              { "CNPJ_CPF", DBEd_CPF }, { "E_MAIL", DBEd_Email }, { "STATUS", DBCmbBox_Status } };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCad->DataSource(), { QString::fromLatin1(campo) }, controle);
    const std::pair<const char *, QWidget *> dados[]
        = { { "FK_DEPARTAMENTO", DBBtnEd_Departamento }, { "LKP_DEPARTAMENTO", DBLbl_Departamento },
              { "FK_FUNCAO", DBBtnEd_Funcao }, { "LKP_FUNCAO", DBLbl_Funcao } };
    for (const auto &[campo, controle] : dados)
        TPN_Interface::SetField(FDados->DataSource(), { QString::fromLatin1(campo) }, controle);
    for (TPNButtonEdit *campo : { DBBtnEd_Departamento, DBBtnEd_Funcao })
        campo->OnButtonClick
            = [this, campo](QObject *) { ExecutarProtegido(this, [&] { Pesquisar(campo); }); };
    fCad_Funcionario = this;
}

TfCad_Funcionario::~TfCad_Funcionario() = default;

TItem TfCad_Funcionario::Filtros()
{
    return Grade {
        { u"Código"_s, u"Nome"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Nome, u"Ed_Nome"_s).Com(MaiusculasAoDigitar),
            Kit(CmbBox_Status, u"CmbBox_Status"_s)
                .Itens({ u"Todos"_s, u"Ativo"_s, u"Inativo"_s })
                .Com([](TPNComboBox &pCombo) { pCombo.setCurrentIndex(kStatusAtivo); }),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Funcionario::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Nome"_s, Kit(DBEd_Razao, u"DBEd_Razao"_s).Com(MaiusculasAoDigitar) },
            { u"Apelido"_s, Kit(DBEd_Fantasia, u"DBEd_Fantasia"_s).Com(MaiusculasAoDigitar) },
            { u"CPF"_s, Kit(DBEd_CPF, u"DBEd_CPF"_s) },
            { u"E-Mail"_s, Kit(DBEd_Email, u"DBEd_Email"_s) },
            { u"Status"_s, Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TCad_Cadastro::TextosStatus()) },
            { u"Departamento"_s,
                Linha { Kit(DBBtnEd_Departamento, u"DBBtnEd_Departamento"_s).Com(SoDigitos),
                    Kit(DBLbl_Departamento, u"DBLbl_Departamento"_s).Fator(1) } },
            { u"Função"_s,
                Linha { Kit(DBBtnEd_Funcao, u"DBBtnEd_Funcao"_s).Com(SoDigitos),
                    Kit(DBLbl_Funcao, u"DBLbl_Funcao"_s).Fator(1) } },
        },
        Estica(),
    };
}

void TfCad_Funcionario::CopiarFiltros()
{
    FCns->ID = Ed_Codigo->text().trimmed().toInt();
    FCns->Nome = Ed_Nome->text().trimmed();
    FCns->Status
        = CmbBox_Status->currentIndex() == 0 ? TCns_Funcionario::kSemStatus : CmbBox_Status->currentIndex();
}

void TfCad_Funcionario::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}

void TfCad_Funcionario::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    CmbBox_Status->setCurrentIndex(kStatusAtivo);
}

// A person of the company: his CPF is asked, and he starts active.
void TfCad_Funcionario::AposIncluir()
{
    FCad->Campo(u"CHK_FUNCIONARIO"_s)->SetAsString(u"S"_s);
    FCad->Campo(u"FISICA_JURIDICA"_s)->SetAsString(u"F"_s);
    FCad->Campo(u"STATUS"_s)->SetAsInteger(kStatusAtivo);
    EditarDados();
}

void TfCad_Funcionario::AposEditar()
{
    EditarDados();
}

// His employee data are asked with the rest; one who has none (the administrator the database
// was made with) gets them now.
void TfCad_Funcionario::EditarDados()
{
    if (FDados->DtSet()->IsEmpty())
        FDados->Incluir();
    else
        FDados->Editar();
}

void TfCad_Funcionario::Pesquisar(TPNButtonEdit *pCampo)
{
    TTelaToken::EscreverEscolha(
        this, pCampo, pCampo == DBBtnEd_Departamento ? TPN_Consulta::Departamento() : TPN_Consulta::Funcao());
}

void TfCad_Funcionario::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (TTelaToken::PesquisarComF5(this, Key))
        return;
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}
