#include "customers/TfCad_Funcionario.h"

#include "customers/TCad_Cadastro.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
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
}
