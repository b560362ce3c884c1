#include "customers/tokens/TfCad_TokenKiosk.h"

#include "core/TExceptions.h"
#include "customers/tokens/TCad_TokenKiosk.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_TokenKiosk> fCad_TokenKiosk;

namespace {

// The customer's own CNPJ and those of the active members of its company group.
QString EscolherCnpj(int pCliente)
{
    const Variant grupo = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pCliente), u"ID"_s, u"CADASTRO"_s, u"FK_CADASTRO_GRUPO"_s, QString(), nullptr, false);
    QString condicao = u"Cad.ID = "_s + QString::number(pCliente);
    if (!grupo.IsNullOrEmpty())
        condicao += u" or (Cad.FK_CADASTRO_GRUPO = %1 and Cad.STATUS = 1)"_s.arg(grupo.AsInteger());
    TConsultaGenerica consulta;
    TCatalogoPadrao::Definir(consulta, u"CNPJ Autorizado"_s,
        u"select Cad.ID, Cad.CNPJ_CPF from CADASTRO Cad"_s, condicao, u"Cad.CNPJ_CPF"_s, u"CNPJ_CPF"_s);
    consulta.AddColuna(u"CNPJ"_s, u"CNPJ_CPF"_s, 200);
    return TCatalogoPadrao::ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

} // namespace

TfCad_TokenKiosk::TfCad_TokenKiosk(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TokenKiosk"_s);
    SetCaption(u"Cadastro de Token Kiosk"_s);
    FConsulta = TBasePesquisa::Create<TCns_TokenKiosk>(this);
    FCadastro = TBaseSistema::Create<TCad_TokenKiosk>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"FK_CADASTRO"_s, u"ID Cliente"_s }, { u"LKP_CADASTRO"_s, u"Cliente"_s },
            { u"CNPJ_AUTORIZADO"_s, u"CNPJ"_s }, { u"TIPO"_s, u"Tipo"_s }, { u"TOKEN"_s, u"Token"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = BtnEd_Cliente,
        .FocoEdicao = nullptr,
        .NomeExcluir = u"o Token"_s,
        .NomeCancelar = u"do Token"_s,
    });
    TTelaToken::FiltroDoCodigo(*Ed_Token, *FCadastro->Campo(u"TOKEN"_s));
    LigarCampos();
    LigarConsultas();
    fCad_TokenKiosk = this;
}

TfCad_TokenKiosk::~TfCad_TokenKiosk() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_TokenKiosk::Filtros()
{
    return Coluna {
        TTelaToken::FiltroClienteEGrupo(BtnEd_Cliente, Lbl_Cliente, BtnEd_GrupoEmpresa, Lbl_GrupoEmpresa),
        Grade {
            { u"Replicador Central"_s, u""_s, u"Token"_s, Vazio().Ocupar(1, 2) },
            {
                Kit(BtnEd_ReplicadorCentral, u"BtnEd_ReplicadorCentral"_s).Com(SoDigitos),
                Kit(Lbl_ReplicadorCentral, u"Lbl_ReplicadorCentral"_s).Fator(1),
                Kit(Ed_Token, u"Ed_Token"_s),
                BotaoPesquisar(),
                BotaoLimparPesquisa(),
            },
        },
    };
}

TItem TfCad_TokenKiosk::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Tipo"_s, Kit(DBCmbBox_Tipo, u"DBCmbBox_Tipo"_s).Itens(TCad_TokenKiosk::TextosTipo()) },
            TTelaToken::CampoCliente(DBBtnEd_Cliente, DBLbl_Cliente),
            { u"Replicador Central"_s,
                Linha {
                    Kit(DBBtnEd_ReplicadorCentral, u"DBBtnEd_ReplicadorCentral"_s).Com(SoDigitos),
                    Kit(DBLbl_ReplicadorCentral, u"DBLbl_ReplicadorCentral"_s).Fator(1),
                } },
            TTelaToken::CampoToken(DBEd_Token),
            { u"MySQL IP"_s, Kit(DBEd_MySQLIP, u"DBEd_MySQLIP"_s) },
            { u"MySQL Alias"_s, Kit(DBEd_MySQLAlias, u"DBEd_MySQLAlias"_s) },
            { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
            { u"Data Cadastro"_s, Kit(DBLbl_DataCadastro, u"DBLbl_DataCadastro"_s) },
            { u"CNPJ Autorizado"_s,
                Linha {
                    Kit(DBEd_CnpjAutorizado, u"DBEd_CnpjAutorizado"_s).Fator(1),
                    Kit(Btn_CnpjAutorizado, u"Btn_CnpjAutorizado"_s).Texto(u"CNPJ"_s),
                } },
        },
        Estica(),
    };
}

void TfCad_TokenKiosk::LigarCampos()
{
    const std::pair<const char *, QObject *> campos[] = {
        { "ID", DBLbl_ID },
        { "TIPO", DBCmbBox_Tipo },
        { "FK_CADASTRO", DBBtnEd_Cliente },
        { "LKP_CADASTRO", DBLbl_Cliente },
        { "FK_REPLICADOR_CENTRAL", DBBtnEd_ReplicadorCentral },
        { "LKP_REPLICADOR_CENTRAL", DBLbl_ReplicadorCentral },
        { "TOKEN", DBEd_Token },
        { "MYSQL_IP", DBEd_MySQLIP },
        { "MYSQL_ALIAS", DBEd_MySQLAlias },
        { "LKP_USUARIO", DBLbl_Usuario },
        { "DATA_HORA_CADASTRO", DBLbl_DataCadastro },
        { "CNPJ_AUTORIZADO", DBEd_CnpjAutorizado },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle);
    // After the binding, so the field already holds the type chosen.
    connect(DBCmbBox_Tipo, &QComboBox::activated, this,
        [this] { ExecutarProtegido(this, [this] { DBCmbBox_TipoChange(); }); });
    DBBtnEd_Cliente->OnExit = [this](QObject *) { DBBtnEd_ClienteExit(); };
    TPN_Botao::LigarClique(Btn_CnpjAutorizado, this, [this] { Btn_CnpjAutorizadoClick(); });
}

void TfCad_TokenKiosk::LigarConsultas()
{
    TTelaToken::LigarClienteEGrupo(BtnEd_Cliente, Lbl_Cliente, BtnEd_GrupoEmpresa, Lbl_GrupoEmpresa);
    BtnEd_ReplicadorCentral->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(BtnEd_ReplicadorCentral, Lbl_ReplicadorCentral, u"REPLICADOR_CENTRAL"_s,
            u"DESCRICAO"_s, QString());
    };
    for (TPNButtonEdit *edit : { BtnEd_Cliente, BtnEd_GrupoEmpresa, BtnEd_ReplicadorCentral, DBBtnEd_Cliente,
             DBBtnEd_ReplicadorCentral })
        edit->OnButtonClick = [this, edit](QObject *) { ExecutarProtegido(this, [&] { Pesquisar(edit); }); };
}

// ---- lookups ----------------------------------------------------------------------------------

void TfCad_TokenKiosk::Pesquisar(TPNButtonEdit *pEdit)
{
    if (!pEdit->isEnabled())
        return;
    int escolhido = 0;
    if (pEdit == BtnEd_Cliente || pEdit == DBBtnEd_Cliente)
        escolhido = TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s);
    else if (pEdit == BtnEd_GrupoEmpresa)
        escolhido = TPN_Consulta::EmpresaGrupo(QString(), true);
    else
        escolhido = TPN_ConsultaEspecifica::ReplicadorCentral(QString());
    TTelaToken::EscreverEscolha(this, pEdit, escolhido);
}

void TfCad_TokenKiosk::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!TTelaToken::PesquisarComF5(this, Key))
        TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_TokenKiosk::CopiarFiltros()
{
    if (!BtnEd_Cliente->text().trimmed().isEmpty())
        FConsulta->Cliente = BtnEd_Cliente->text().trimmed().toInt();
    if (!BtnEd_ReplicadorCentral->text().trimmed().isEmpty())
        FConsulta->ID_Replicador_Central = BtnEd_ReplicadorCentral->text().trimmed().toInt();
    if (!BtnEd_GrupoEmpresa->text().trimmed().isEmpty())
        FConsulta->Grupo = BtnEd_GrupoEmpresa->text().trimmed().toInt();
    if (!Ed_Token->text().trimmed().isEmpty())
        FConsulta->Token = Ed_Token->text();
}

void TfCad_TokenKiosk::AposGravar(const Variant &pId)
{
    FDeGravar = true;
    TfCadastroPadrao::AposGravar(pId);
}

void TfCad_TokenKiosk::AposCancelar()
{
    TfCadastroPadrao::Consulta().Fechar();
}

void TfCad_TokenKiosk::FalhaExclusao(const std::exception &E)
{
    TPN_Interface::ExceptionShow(this, E);
}

void TfCad_TokenKiosk::AoMudarModo(bool pEditando)
{
    DBEd_Token->setEnabled(true);
    Btn_CnpjAutorizado->setEnabled(pEditando);
    if (!std::exchange(FDeGravar, false))
        DBCmbBox_TipoChange();
    if (!Incluindo()) {
        DBBtnEd_Cliente->setEnabled(false);
        DBBtnEd_ReplicadorCentral->setEnabled(false);
        DBCmbBox_Tipo->setEnabled(false);
    }
    DBEd_CnpjAutorizado->setEnabled(false);
    if (pEditando)
        TPN_Interface::SetFocus(
            DBBtnEd_Cliente->isEnabled() ? static_cast<QWidget *>(DBBtnEd_Cliente) : DBEd_Token);
}

int TfCad_TokenKiosk::ClienteDoRegistro() const
{
    const TField &cliente = *FCadastro->Campo(u"FK_CADASTRO"_s);
    return cliente.IsNull() ? 0 : cliente.AsInteger();
}

// ---- events -----------------------------------------------------------------------------------

// By the type the record holds, which the choice shows.
void TfCad_TokenKiosk::DBCmbBox_TipoChange()
{
    if (FCadastro->DtSet()->IsEmpty())
        return;
    const QString tipo = FCadastro->Campo(u"TIPO"_s)->DisplayText();
    if (tipo == TCad_TokenKiosk::TextosTipo().value(TCad_TokenKiosk::TpFirebird)) {
        if (EmEdicao())
            for (const QString &campo : { u"MYSQL_IP"_s, u"MYSQL_ALIAS"_s })
                FCadastro->Campo(campo)->Clear();
        DBBtnEd_ReplicadorCentral->setEnabled(EmEdicao() && Incluindo());
        DBEd_MySQLIP->setEnabled(false);
        DBEd_MySQLAlias->setEnabled(false);
    } else if (tipo == TCad_TokenKiosk::TextosTipo().value(TCad_TokenKiosk::TpMySQL)) {
        if (EmEdicao() && Incluindo())
            for (const QString &campo : { u"FK_REPLICADOR_CENTRAL"_s, u"LKP_REPLICADOR_CENTRAL"_s })
                FCadastro->Campo(campo)->Clear();
        DBBtnEd_ReplicadorCentral->setEnabled(false);
        // Only while editing: a data edit enabled while browsing would start an edit unasked.
        DBEd_MySQLIP->setEnabled(EmEdicao());
        DBEd_MySQLAlias->setEnabled(EmEdicao());
    }
}

void TfCad_TokenKiosk::DBBtnEd_ClienteExit()
{
    if (!EmEdicao() || FCadastro->DtSet()->IsEmpty())
        return;
    const int cliente = ClienteDoRegistro();
    const Variant cnpj = cliente == 0 ? Variant()
                                      : TBaseDadosPadrao::BD()->GetLookup(Variant(cliente), u"ID"_s,
                                          u"CADASTRO"_s, u"CNPJ_CPF"_s, QString(), nullptr, false);
    FCadastro->Campo(u"CNPJ_AUTORIZADO"_s)->SetAsString(cnpj.IsNullOrEmpty() ? QString() : cnpj.AsString());
}

void TfCad_TokenKiosk::Btn_CnpjAutorizadoClick()
{
    const int cliente = ClienteDoRegistro();
    if (cliente == 0)
        throw TExceptionValidacao(u"É necessário selecionar o cliente!"_s);
    const QString cnpj = EscolherCnpj(cliente);
    if (!cnpj.isEmpty())
        FCadastro->Campo(u"CNPJ_AUTORIZADO"_s)->SetAsString(cnpj);
}
