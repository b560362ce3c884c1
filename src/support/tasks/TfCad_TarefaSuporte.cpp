#include "support/tasks/TfCad_TarefaSuporte.h"

#include "access/TPN_Mensagem.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "support/tasks/TCad_TarefaSuporte.h"
#include "support/tasks/TCamposTarefa.h"
#include "support/tasks/TCns_TarefaSuporte.h"
#include "support/tasks/TLegendaTarefas.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_TarefaSuporte> fCad_TarefaSuporte;

namespace {

const QString kDesteRegistro = u"deste registro"_s;

// A code box and the name beside it; pRotulo names the label the screen does not keep.
TItem CodigoENome(TPNButtonEdit *&pCodigo, const QString &pNomeCodigo, const QString &pRotulo)
{
    return Linha { Kit(pCodigo, pNomeCodigo).Com(TfCadastroPadrao::SoDigitos),
        Kit<TPNLabel>(pRotulo).Fator(1) };
}

int Codigo(const TPNButtonEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

bool Preenchido(const QLineEdit *pEdit)
{
    return !pEdit->text().trimmed().isEmpty();
}

} // namespace

TfCad_TarefaSuporte::TfCad_TarefaSuporte(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TarefaSuporte"_s);
    SetCaption(u"Solicitação de Tarefas Suporte"_s);
    FConsulta = TBasePesquisa::Create<TCns_TarefaSuporte>(this);
    FCadastro = TBaseSistema::Create<TCad_TarefaSuporte>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"ID"_s }, { u"FK_EMPRESA"_s, u"Cód. Empresa"_s },
            { u"LKP_EMPRESA"_s, u"Empresa"_s }, { u"ASSUNTO"_s, u"Assunto"_s },
            { u"LKP_DEPARTAMENTO"_s, u"Departamento"_s }, { u"STATUS"_s, u"Status"_s },
            { u"DATA_HORA"_s, u"Data/Hora"_s }, { u"DATA_FINALIZACAO"_s, u"Data Entrega"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = BtnEd_Empresa,
        .FocoEdicao = DBBtnEd_Empresa,
        .NomeExcluir = kDesteRegistro,
        .NomeCancelar = kDesteRegistro,
        .AvisoExcluirSemRegistro = u"Não existe nenhum registro para ser excluido"_s,
    });
    LigarCampos();
    LigarPesquisas();
    fCad_TarefaSuporte = this;
}

TfCad_TarefaSuporte::~TfCad_TarefaSuporte() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_TarefaSuporte::Filtros()
{
    return Coluna {
        Grade {
            { u"Empresa"_s, CodigoENome(BtnEd_Empresa, u"BtnEd_Empresa"_s, u"Lbl_Empresa"_s).Ocupar(1, 3) },
            { u"Grupo"_s, CodigoENome(BtnEd_Grupo, u"BtnEd_Grupo"_s, u"Lbl_Grupo"_s).Ocupar(1, 3) },
            { u"Depto"_s, CodigoENome(BtnEd_Depto, u"BtnEd_Depto"_s, u"Lbl_Depto"_s).Ocupar(1, 3) },
            { u"Assunto"_s, Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(MaiusculasAoDigitar), BotaoPesquisar(),
                BotaoLimparPesquisa() },
        },
    };
}

TItem TfCad_TarefaSuporte::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s,
                Linha { Kit<TPNLabel>(u"DBLbl_ID"_s), u"Data Cadastro"_s,
                    Kit<TPNLabel>(u"DBLbl_DataCadastro"_s), u"Status"_s, Kit<TPNLabel>(u"DBLbl_Status"_s),
                    Estica() } },
            { u"Usuario"_s,
                Linha { Kit<TPNLabel>(u"DBLbl_Usuario"_s), Kit<TPNLabel>(u"DBLbl_UsuarioNome"_s).Fator(1) } },
            { u"Empresa"_s,
                Linha { Kit(DBBtnEd_Empresa, u"DBBtnEd_Empresa"_s).Com(SoDigitos),
                    Kit<TPNLabel>(u"DBLbl_Empresa"_s).Fator(1),
                    Kit(DBLbl_TipoAtendimento, u"DBLbl_TipoAtendimento"_s) } },
            { u"Grupo"_s, CodigoENome(DBBtnEd_Grupo, u"DBBtnEd_Grupo"_s, u"DBLbl_Grupo"_s) },
            { u"Depto"_s, CodigoENome(DBBtnEd_Depto, u"DBBtnEd_Depto"_s, u"DBLbl_Depto"_s) },
            { u"Produto"_s, CodigoENome(DBBtnEd_Produto, u"DBBtnEd_Produto"_s, u"DBLbl_Produto"_s) },
            { u"Responsavel"_s,
                CodigoENome(DBBtnEd_Responsavel, u"DBBtnEd_Responsavel"_s, u"DBLbl_Responsavel"_s) },
            { u"Tipo"_s,
                Linha { Kit(DBCmbBox_Tipo, u"DBCmbBox_Tipo"_s).Itens(TCad_TarefaSuporte::TextosTipo()),
                    u"Data Entrega"_s,
                    Kit(DBMskEd_DataEntrega, u"DBMskEd_DataEntrega"_s).Com([](TPNMaskEdit &pEdit) {
                        pEdit.AplicarMascara(u"99/99/9999;1; "_s);
                    }),
                    Estica() } },
            { u"Contato Cliente"_s, Kit(DBEd_Contato, u"DBEd_Contato"_s) },
            { u"Assunto"_s, Kit(DBEd_Assunto, u"DBEd_Assunto"_s).Com(MaiusculasAoDigitar) },
            { u"Descrição"_s, Kit(DBMmo_Descricao, u"DBMmo_Descricao"_s) },
            { u"Arquivo"_s,
                Linha { Kit(BtnEd_Arquivo, u"BtnEd_Arquivo"_s).Fator(1), Kit<TPNLabel>(u"DBLbl_Arquivo"_s),
                    Kit(Btn_AbrirAnexo, u"Btn_AbrirAnexo"_s).Texto(u"Abrir Anexo"_s),
                    Kit(Btn_SalvarAnexo, u"Btn_SalvarAnexo"_s).Texto(u"Salvar Anexo"_s) } },
        },
    };
}

void TfCad_TarefaSuporte::LigarCampos()
{
    const std::pair<const char *, const char *> campos[] = {
        { "ID", "DBLbl_ID" },
        { "DATA_HORA", "DBLbl_DataCadastro" },
        { "STATUS", "DBLbl_Status" },
        { "FK_USUARIO", "DBLbl_Usuario" },
        { "LKP_USUARIO", "DBLbl_UsuarioNome" },
        { "FK_EMPRESA", "DBBtnEd_Empresa" },
        { "LKP_EMPRESA", "DBLbl_Empresa" },
        { "LKP_TIPO_ATENDIMENTO", "DBLbl_TipoAtendimento" },
        { "FK_GRUPO", "DBBtnEd_Grupo" },
        { "LKP_GRUPO_EMPRESA", "DBLbl_Grupo" },
        { "FK_DEPARTAMENTO", "DBBtnEd_Depto" },
        { "LKP_DEPARTAMENTO", "DBLbl_Depto" },
        { "FK_PRODUTO", "DBBtnEd_Produto" },
        { "LKP_PRODUTO", "DBLbl_Produto" },
        { "FK_RESPONSAVEL", "DBBtnEd_Responsavel" },
        { "LKP_RESPONSAVEL", "DBLbl_Responsavel" },
        { "TIPO", "DBCmbBox_Tipo" },
        { "DATA_FINALIZACAO", "DBMskEd_DataEntrega" },
        { "CONTATO_CLIENTE", "DBEd_Contato" },
        { "ASSUNTO", "DBEd_Assunto" },
        { "DESCRICAO", "DBMmo_Descricao" },
        { "ANEXO_DESCRICAO", "DBLbl_Arquivo" },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) },
            FindComponent(QString::fromLatin1(controle)), false);
    TPN_Interface::setLink(Rotulo(u"Lbl_Empresa"_s), BtnEd_Empresa, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Interface::setLink(
        Rotulo(u"Lbl_Grupo"_s), BtnEd_Grupo, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo);
    TLegendaTarefas::LegendaAbaixo(*this, TbSht_Consulta, TLegendaTarefas::LegendaStatus());
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            TLegendaTarefas::PintarPorStatus(Grd_Grade, Option, Index);
        });
    TPN_Botao::LigarClique(Btn_AbrirAnexo, this, [this] { TCamposTarefa::AbrirAnexo(*FCadastro); });
    TPN_Botao::LigarClique(Btn_SalvarAnexo, this, [this] { TCamposTarefa::SalvarAnexo(*FCadastro); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] { PaginaMudou(); });
}

void TfCad_TarefaSuporte::LigarPesquisas()
{
    const std::pair<TPNButtonEdit *, std::pair<const char *, const char *>> nomes[] = {
        { BtnEd_Empresa, { "CADASTRO", "RAZAO_SOCIAL" } },
        { BtnEd_Grupo, { "CADASTRO_GRUPO", "DESCRICAO" } },
        { BtnEd_Depto, { "CADASTRO_DEPARTAMENTO", "DESCRICAO" } },
    };
    for (const auto &[campo, origem] : nomes) {
        auto *rotulo = Rotulo(QString(campo->objectName()).replace(u"BtnEd_"_s, u"Lbl_"_s));
        const QString tabela = QString::fromLatin1(origem.first);
        const QString coluna = QString::fromLatin1(origem.second);
        campo->OnExit = [campo, rotulo, tabela, coluna](QObject *) {
            TTelaToken::NomeDoCodigo(campo, rotulo, tabela, coluna, QString());
        };
    }
    for (TPNButtonEdit *campo : { BtnEd_Empresa, BtnEd_Grupo, BtnEd_Depto, DBBtnEd_Empresa, DBBtnEd_Grupo,
             DBBtnEd_Depto, DBBtnEd_Produto, DBBtnEd_Responsavel })
        campo->OnButtonClick
            = [this, campo](QObject *) { ExecutarProtegido(this, [&] { PesquisarCodigo(campo); }); };
    BtnEd_Arquivo->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { EscolherArquivo(); }); };
    DBBtnEd_Empresa->OnExit = [this](QObject *) { CorTipoAtendimento(); };
    const TKeyEvent protocolo = OnKeyDown;
    OnKeyDown = [this, protocolo](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        if (!TTelaToken::PesquisarComF5(this, Key))
            protocolo(Sender, Key, Shift);
    };
}

void TfCad_TarefaSuporte::PesquisarCodigo(TPNButtonEdit *pCampo)
{
    int escolhido = 0;
    if (pCampo == BtnEd_Empresa || pCampo == DBBtnEd_Empresa)
        escolhido = TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s);
    else if (pCampo == BtnEd_Grupo || pCampo == DBBtnEd_Grupo)
        escolhido = TPN_Consulta::EmpresaGrupo(QString(), false);
    else if (pCampo == BtnEd_Depto || pCampo == DBBtnEd_Depto)
        escolhido = TPN_Consulta::Departamento();
    else if (pCampo == DBBtnEd_Produto)
        escolhido = TPN_Consulta::Produto(QString());
    else
        escolhido = TPN_Consulta::Funcionario(QString());
    TTelaToken::EscreverEscolha(this, pCampo, escolhido);
}

// The chosen file must pass the general attachment check; the task's own 5 MiB limit applies
// when it is saved.
void TfCad_TarefaSuporte::EscolherArquivo()
{
    const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Anexos|*.*"_s, this);
    if (!arquivo.isEmpty() && TPN_Anexo::VerificaTamanhoMaximo(arquivo))
        BtnEd_Arquivo->setText(arquivo);
}

TPNLabel *TfCad_TarefaSuporte::Rotulo(const QString &pNome)
{
    return qobject_cast<TPNLabel *>(FindComponent(pNome));
}

// ---- state ------------------------------------------------------------------------------------

int TfCad_TarefaSuporte::Status() const
{
    return FCadastro->Campo(u"STATUS"_s)->AsInteger();
}

void TfCad_TarefaSuporte::HabilitarAnexos()
{
    const bool temAnexo = TCamposTarefa::TemAnexo(*FCadastro);
    Btn_AbrirAnexo->setEnabled(temAnexo);
    Btn_SalvarAnexo->setEnabled(temAnexo);
}

void TfCad_TarefaSuporte::CorTipoAtendimento()
{
    const TField &tipo = *FCadastro->Campo(u"LKP_TIPO_ATENDIMENTO"_s);
    QPalette paleta = DBLbl_TipoAtendimento->palette();
    paleta.setColor(QPalette::WindowText, !tipo.IsNull() && tipo.AsInteger() == 1 ? Qt::blue : Qt::black);
    DBLbl_TipoAtendimento->setPalette(paleta);
}

void TfCad_TarefaSuporte::PaginaMudou()
{
    BtnEd_Arquivo->clear();
    HabilitarAnexos();
}

void TfCad_TarefaSuporte::AoMudarModo(bool pEditando)
{
    for (QWidget *controle :
        std::initializer_list<QWidget *> { BtnEd_Arquivo, Btn_AbrirAnexo, Btn_SalvarAnexo, DBCmbBox_Tipo })
        controle->setEnabled(pEditando);
}

// ---- steps ------------------------------------------------------------------------------------

// Whatever the filters hold, a user lists only his own requests.
void TfCad_TarefaSuporte::CopiarFiltros()
{
    if (Preenchido(BtnEd_Depto))
        FConsulta->FDepartamentoID = Codigo(BtnEd_Depto);
    if (Preenchido(BtnEd_Grupo))
        FConsulta->FGrupoID = Codigo(BtnEd_Grupo);
    if (Preenchido(Ed_Assunto))
        FConsulta->FAssunto = Ed_Assunto->text().trimmed();
    if (Preenchido(BtnEd_Empresa))
        FConsulta->FEmpresaID = Codigo(BtnEd_Empresa);
    FConsulta->FUsuarioID = TDadosGerais::getInstance().UsuarioAtual().ID;
}

void TfCad_TarefaSuporte::FiltrarPorId(const Variant &pId)
{
    FConsulta->FID = pId.AsInteger();
    FConsulta->FUsuarioID = TDadosGerais::getInstance().UsuarioAtual().ID;
}

void TfCad_TarefaSuporte::LimparFiltros()
{
    for (TPNButtonEdit *campo : { BtnEd_Empresa, BtnEd_Grupo, BtnEd_Depto })
        campo->clear();
    for (const char *rotulo : { "Lbl_Empresa", "Lbl_Grupo", "Lbl_Depto" })
        Rotulo(QString::fromLatin1(rotulo))->clear();
    Ed_Assunto->clear();
}

void TfCad_TarefaSuporte::Carregar(const Variant &pId)
{
    TfCadastroPadrao::Carregar(pId);
    CorTipoAtendimento();
}

void TfCad_TarefaSuporte::AposIncluir()
{
    CorTipoAtendimento();
}

void TfCad_TarefaSuporte::AntesDeEditar()
{
    if (Status() != int(TTarefaSuporte::TaSp_Aguardando))
        throw TExceptionValidacao(
            u"Não é possivel editar um registo que o status seja diferente de Aguardando"_s);
}

void TfCad_TarefaSuporte::AntesDeExcluir()
{
    if (Status() == int(TTarefaSuporte::TaSp_Finalizado))
        throw TExceptionValidacao(u"Não é possivel excluir um registro Finalizado"_s);
    if (Status() == int(TTarefaSuporte::TaSp_Executando))
        throw TExceptionValidacao(u"Não é possivel excluir um registro Em Execução"_s);
}

void TfCad_TarefaSuporte::ValidarGravacao()
{
    if (Preenchido(BtnEd_Arquivo))
        FCadastro->NewFile(BtnEd_Arquivo->text().trimmed());
}

bool TfCad_TarefaSuporte::ConfirmarCancelamento()
{
    return TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelamento, kDesteRegistro);
}
