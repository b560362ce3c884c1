#include "support/desk/TfOtr_ListaEsperaEditarInfo.h"

#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/desk/TAnexosSuporte.h"
#include "support/desk/TTagsSuporte.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

TfOtr_ListaEsperaEditarInfo::TfOtr_ListaEsperaEditarInfo(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fOtr_ListaEsperaEditarInfo"_s);
    SetCaption(u"Editar Suporte em Espera [ESC - Para Sair/Cancelar]"_s);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    FCadastro = TBaseSistema::Create<TCad_NovoSuporte>(this);
    FCadastroAnexo = TBaseSistema::Create<TCad_NovoSuporteAnexo>(FCadastro);
    Montar(this,
        Coluna {
            Kit(PgCtrl_Editar, u"PgCtrl_Editar"_s)
                .Paginas({
                    Pagina(TbSht_Principal, u"TbSht_Principal"_s, u"Principal"_s,
                        Formulario {
                            { u"Empresa"_s,
                                Linha { Kit(DBLbl_Empresa, u"DBLbl_Empresa"_s),
                                    Kit(DBLbl_EmpresaNome, u"DBLbl_EmpresaNome"_s).Fator(1) } },
                            { u"Grupo"_s,
                                Linha { Kit(DBLbl_Grupo, u"DBLbl_Grupo"_s).Fator(1),
                                    Kit(DBLbl_TipoAtendimento, u"DBLbl_TipoAtendimento"_s) } },
                            { u"Contato"_s, Kit(DBEd_Contato, u"DBEd_Contato"_s).Com(MaiusculasAoDigitar) },
                            { u"Acesso Rmto"_s,
                                Kit(DBEd_AcessoRemoto, u"DBEd_AcessoRemoto"_s).Com(MaiusculasAoDigitar) },
                            { u"Assunto"_s, Kit(DBEd_Assunto, u"DBEd_Assunto"_s).Com(MaiusculasAoDigitar) },
                            { u"Problema"_s, Kit(DBMmo_Problema, u"DBMmo_Problema"_s) },
                            { u"Tag"_s, Kit(Mult_Tags, u"Mult_Tags"_s).Com([](TMultiSelect &pChips) {
                                 pChips.SetEditWidth(55);
                             }) },
                        }),
                    Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos(0)"_s,
                        Coluna {
                            Linha {
                                Kit(Btn_Anexar, u"Btn_Anexar"_s).Texto(u"Anexar"_s),
                                Kit(Btn_AnexoAbrir, u"Btn_AnexoAbrir"_s).Texto(u"Abrir Anexo"_s),
                                Kit(Btn_AnexoDownload, u"Btn_AnexoDownload"_s).Texto(u"Download Anexo"_s),
                                Kit(Btn_AnexoExcluir, u"Btn_AnexoExcluir"_s).Texto(u"Excluir"_s),
                                Estica(),
                            },
                            Kit(DBGrd_Anexos, u"DBGrd_Anexos"_s)
                                .Com([](TPNGrid &pGrade) {
                                    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                                    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                                })
                                .Fator(1),
                        }),
                })
                .Fator(1),
            Linha { Estica(), Kit(Btn_Confirmar, u"Btn_Confirmar"_s).Texto(u"Confirmar"_s) },
        });
    resize(760, 520);
    TAbsDtSrc *ticket = FCadastro->DataSource();
    const std::pair<const char *, QObject *> campos[] = {
        { "FK_EMPRESA", DBLbl_Empresa },
        { "LKP_EMPRESA", DBLbl_EmpresaNome },
        { "LKP_CADASTRO_GRUPO", DBLbl_Grupo },
        { "LKP_TIPO_ATENDIMENTO", DBLbl_TipoAtendimento },
        { "CONTATO", DBEd_Contato },
        { "ACESSO_REMOTO", DBEd_AcessoRemoto },
        { "ASSUNTO", DBEd_Assunto },
        { "PROBLEMA", DBMmo_Problema },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(ticket, { QString::fromLatin1(campo) }, controle);
    TPNGridDataLink::Ligar(
        DBGrd_Anexos, FCadastroAnexo->DataSource(), { u"DESCRICAO"_s, u"LKP_USUARIO"_s, u"DATE_TIME"_s })
        ->DefinirColunas({ { u"DESCRICAO"_s, u"Anexo"_s }, { u"LKP_USUARIO"_s, u"Usuário"_s },
            { u"DATE_TIME"_s, u"DataHora"_s } });
    TTagsSuporte::Ligar(*Mult_Tags, this);
    const auto anexos = [this](TPNButton *pBotao, std::function<void()> pAcao) {
        TPN_Botao::LigarClique(pBotao, this, [this, pAcao] {
            const auto depois = qScopeGuard([this] {
                Habilitar();
                TPN_Interface::SetFocus(Btn_Anexar);
                AtualizaCaptionAnexo();
            });
            pAcao();
        });
    };
    anexos(Btn_Anexar, [this] { TAnexosSuporte::Anexar(*FCadastroAnexo, this); });
    anexos(Btn_AnexoExcluir,
        [this] { TAnexosSuporte::Excluir(*FCadastroAnexo, u"Deseja realmente excluir o Anexo?"_s); });
    TPN_Botao::LigarClique(Btn_AnexoAbrir, this, [this] { TAnexosSuporte::Abrir(*FCadastroAnexo); });
    TPN_Botao::LigarClique(Btn_AnexoDownload, this, [this] { TAnexosSuporte::Download(*FCadastroAnexo); });
    TPN_Botao::LigarClique(Btn_Confirmar, this, [this] { Btn_ConfirmarClick(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    TPN_Interface::SetupInterface(this);
}

TfOtr_ListaEsperaEditarInfo::~TfOtr_ListaEsperaEditarInfo() = default;

TModalResult TfOtr_ListaEsperaEditarInfo::Editar(QWidget *pOwner, int pID, bool pHabilitado)
{
    const auto dialogo = std::make_unique<TfOtr_ListaEsperaEditarInfo>(pOwner);
    dialogo->CarregarInformacao(pID);
    dialogo->Habilitado = pHabilitado;
    return dialogo->ShowModal();
}

void TfOtr_ListaEsperaEditarInfo::CarregarInformacao(int pID)
{
    FCadastro->LoadFromDBChildrens({ Variant(pID) });
    FCadastro->Editar();
    Mult_Tags->Clear();
    const QString tag = FCadastro->Campo(u"TAG"_s)->AsString();
    if (pID != 0 && !tag.isEmpty())
        TTagsSuporte::Carregar(*Mult_Tags, tag);
}

void TfOtr_ListaEsperaEditarInfo::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    Habilitar();
    AtualizaCaptionAnexo();
}

void TfOtr_ListaEsperaEditarInfo::Habilitar()
{
    TPN_Interface::HabilitaCampos(TbSht_Principal, Habilitado);
    Mult_Tags->SetEnabled(Habilitado);
    for (TPNButton *botao : { Btn_Anexar, Btn_AnexoAbrir, Btn_AnexoDownload, Btn_AnexoExcluir })
        botao->setEnabled(Habilitado);
}

void TfOtr_ListaEsperaEditarInfo::AtualizaCaptionAnexo()
{
    PgCtrl_Editar->setTabText(PgCtrl_Editar->indexOf(TbSht_Anexos), TAnexosSuporte::Caption(*FCadastroAnexo));
}

void TfOtr_ListaEsperaEditarInfo::Btn_ConfirmarClick()
{
    if (Mult_Tags->Count() > 0)
        FCadastro->Campo(u"TAG"_s)->SetAsString(TTagsSuporte::Texto(*Mult_Tags));
    FCadastro->Gravar();
    try {
        FCadastro->SendToDB();
    } catch (...) {
        FCadastro->Editar();
        throw;
    }
    SetModalResult(mrOk);
}

void TfOtr_ListaEsperaEditarInfo::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if ((Key == VK_RETURN || Key == VK_F5) && Mult_Tags->EdPesquisa()->hasFocus())
        return;
    if (Key == VK_ESCAPE) {
        Key = 0;
        FCadastro->Cancelar();
        SetModalResult(mrCancel);
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}
