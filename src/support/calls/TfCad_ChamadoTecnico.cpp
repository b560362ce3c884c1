#include "support/calls/TfCad_ChamadoTecnico.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/calls/TCad_ChamadoTecnico.h"
#include "support/calls/TFrm_Anexo.h"
#include "support/calls/TTelaChamadoTecnico.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QScrollBar>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

TfCad_ChamadoTecnico::TfCad_ChamadoTecnico(QWidget *AOwner, TChamadoTecnicoTipo pTipo)
    : TPNForm(AOwner)
    , FTipo(pTipo)
{
    setObjectName(u"fCad_ChamadoTecnico"_s);
    SetCaption(u"Chamado Técnico"_s);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    FCadastro = TBaseSistema::Create<TCad_ChamadoTecnico>(this);
    FInteracao = &FCadastro->Interacoes();
    FResponsavel = &FCadastro->Responsaveis();
    Montar();
    Ligar();
    Frm_Anexo->SetFields(FCadastro);
    Frm_Anexo->SetTabSheet(TbSht_Anexos);
    TPN_Interface::SetupInterface(this);
    FCadastro->Incluir();
    FCadastro->Campo(u"TIPO"_s)->SetAsInteger(int(pTipo));
    AdicionaResponsavel(TDadosGerais::getInstance().UsuarioAtual().ID, false);
    AjustarDepartamento();
    if (pTipo == TChamadoTecnicoTipo::TChTcnTp_Bug)
        PreencheModeloSolicitacao();
    Frm_Anexo->AtualizaCaption();
}

TfCad_ChamadoTecnico::~TfCad_ChamadoTecnico() = default;

TModalResult TfCad_ChamadoTecnico::Abrir(QWidget *pOwner, TChamadoTecnicoTipo pTipo)
{
    const auto dialogo = std::make_unique<TfCad_ChamadoTecnico>(pOwner, pTipo);
    return dialogo->ShowModal(
        [&dialogo] { dialogo->PgCtrl_Principal->setCurrentWidget(dialogo->TbSht_Solicitacao); });
}

void TfCad_ChamadoTecnico::Montar()
{
    using namespace TPN_Layout;
    const auto rotulo = [](TPNLabel *&pCampo, const QString &pNome) { return Kit(pCampo, pNome).Fator(1); };
    TPN_Layout::Montar(this,
        Coluna {
            Formulario {
                { u"Cliente"_s,
                    Linha { Kit(DBBtnEd_Cliente, u"DBBtnEd_Cliente"_s),
                        rotulo(DBLbl_Cliente, u"DBLbl_Cliente"_s) } },
                { u"Sistema"_s,
                    Linha { Kit(DBBtnEd_Sistema, u"DBBtnEd_Sistema"_s),
                        rotulo(DBLbl_Sistema, u"DBLbl_Sistema"_s) } },
                { u"Versão"_s,
                    Linha {
                        Kit(DBBtnEd_Versao, u"DBBtnEd_Versao"_s), rotulo(DBLbl_Versao, u"DBLbl_Versao"_s) } },
                { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            },
            Kit(PgCtrl_Principal, u"PgCtrl_Principal"_s)
                .Paginas({
                    Pagina(TbSht_Solicitacao, u"TbSht_Solicitacao"_s, u"Solicitação"_s,
                        Coluna { Kit(DBMm_Solicitacao, u"DBMm_Solicitacao"_s).Com(MemoSolicitacao) }),
                    Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos"_s,
                        Coluna { Kit(Frm_Anexo, u"Frm_Anexo"_s) }),
                })
                .Fator(1),
            Linha {
                Estica(),
                Kit(Btn_Confirmar, u"Btn_Confirmar"_s).Texto(u"Confirmar [F10]"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [ESC]"_s),
            },
        });
    resize(818, 556);
}

void TfCad_ChamadoTecnico::Ligar()
{
    const std::pair<const char *, QObject *> campos[] = {
        { "FK_CLIENTE", DBBtnEd_Cliente },
        { "LKP_CLIENTE", DBLbl_Cliente },
        { "FK_SISTEMA", DBBtnEd_Sistema },
        { "LKP_SISTEMA", DBLbl_Sistema },
        { "FK_VERSAO", DBBtnEd_Versao },
        { "LKP_VERSAO", DBLbl_Versao },
        { "DESCRICAO", DBEd_Descricao },
        { "SOLICITACAO", DBMm_Solicitacao },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle);
    for (TPNButtonEdit *edit : { DBBtnEd_Cliente, DBBtnEd_Sistema, DBBtnEd_Versao })
        edit->OnButtonClick
            = [this, edit](QObject *) { ExecutarProtegido(this, [&] { ShowPesquisa(edit); }); };
    TPN_Botao::LigarClique(Btn_Confirmar, this, [this] { Btn_ConfirmarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

const QStringList &TfCad_ChamadoTecnico::ModeloSolicitacao()
{
    static const QStringList linhas { u"Ambiente/URL:"_s, QString(), u"Ação:"_s, u"- "_s, QString(),
        u"Processos:"_s, u"- "_s, QString(), u"Problema: "_s, u"- "_s, QString(), u"Testes Realizados: "_s,
        u"- "_s, QString(), u"Anexo(s):"_s, u"- "_s };
    return linhas;
}

void TfCad_ChamadoTecnico::PreencheModeloSolicitacao()
{
    TField &solicitacao = *FCadastro->Campo(u"SOLICITACAO"_s);
    const QString atual = solicitacao.AsString();
    solicitacao.SetAsString((atual.isEmpty() ? QString() : atual + u'\n') + ModeloSolicitacao().join(u'\n'));
    DBMm_Solicitacao->verticalScrollBar()->setValue(0);
}

void TfCad_ChamadoTecnico::AjustarDepartamento()
{
    if (FTipo == TChamadoTecnicoTipo::TChTcnTp_Bug)
        FCadastro->Campo(u"DEPTO_RESPONSAVEL"_s)->SetAsInteger(TCad_ChamadoTecnico::kDepartamentoNivel3);
    else if (FTipo == TChamadoTecnicoTipo::TChTcnTp_Sugestao)
        FCadastro->Campo(u"DEPTO_RESPONSAVEL"_s)->SetAsInteger(TCad_ChamadoTecnico::kDepartamentoRequisitos);
}

void TfCad_ChamadoTecnico::AdicionaResponsavel(int pUsuario, bool pInteracao)
{
    const int usuario = pUsuario != 0 ? pUsuario : TPN_Consulta::Usuario(QString());
    if (usuario == 0)
        return;
    const quint8 cargo = FCadastro->CargoParaResponsavel(usuario);
    if (FCadastro->DtSet()->State() != dsInsert)
        FCadastro->Editar();
    FCadastro->IncluirResponsavel(usuario, cargo, pInteracao);
}

void TfCad_ChamadoTecnico::ShowPesquisa(TPNButtonEdit *pEdit)
{
    int chave = 0;
    if (pEdit == DBBtnEd_Sistema)
        chave = TPN_Consulta::Sistema();
    else if (pEdit == DBBtnEd_Cliente)
        chave = TPN_Consulta::Cliente(QString());
    else
        chave = TPN_ConsultaEspecifica::Versao(QString(), u"Versão"_s);
    if (chave == 0)
        return;
    TPN_Interface::SetValue(pEdit, chave);
    if (pEdit->hasFocus())
        focusNextChild();
}

void TfCad_ChamadoTecnico::Btn_ConfirmarClick()
{
    if (FCadastro->DtSet()->State() == dsInsert)
        AjustarDepartamento();
    try {
        FCadastro->Gravar();
    } catch (const TExceptionValidacao &) {
        FocarCampoPendente();
        throw;
    }
    FCadastro->SendToDB();
    SetModalResult(mrOk);
}

void TfCad_ChamadoTecnico::FocarCampoPendente()
{
    const std::pair<const char *, QWidget *> controles[] = {
        { "FK_CLIENTE", DBBtnEd_Cliente },
        { "FK_SISTEMA", DBBtnEd_Sistema },
        { "FK_VERSAO", DBBtnEd_Versao },
        { "DESCRICAO", DBEd_Descricao },
        { "SOLICITACAO", DBMm_Solicitacao },
    };
    for (const auto &[campo, controle] : controles)
        if (FCadastro->CampoPendente().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) {
            if (controle == DBMm_Solicitacao)
                PgCtrl_Principal->setCurrentWidget(TbSht_Solicitacao);
            TPN_Interface::SetFocus(controle);
        }
}

void TfCad_ChamadoTecnico::Btn_CancelarClick()
{
    FCadastro->Cancelar();
    SetModalResult(mrCancel);
}

void TfCad_ChamadoTecnico::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    for (TPNButtonEdit *edit : { DBBtnEd_Cliente, DBBtnEd_Sistema, DBBtnEd_Versao })
        if (Key == VK_F5 && edit->hasFocus()) {
            Key = 0;
            ExecutarProtegido(this, [&] { ShowPesquisa(edit); });
            return;
        }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Confirmar, Btn_Cancelar);
}
