#include "customers/TfCad_ClienteAutorizacao.h"

#include "customers/TAutorizacaoEdicao.h"
#include "customers/TCad_Autorizacao.h"
#include "customers/TCad_Cliente.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_ClienteAutorizacao> fCad_ClienteAutorizacao;

TfCad_ClienteAutorizacao::TfCad_ClienteAutorizacao(QWidget *pParent)
    : TModalEscurecer(pParent)
{
    setObjectName(u"fCad_ClienteAutorizacao"_s);
    SetCaption(u"Autorizacao (ESC - Sair)"_s);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    resize(760, 560);
    Montar(this,
        Coluna {
            Formulario {
                { u"Operação"_s, Kit(DBCmbBox_Operacao, u"DBCmbBox_Operacao"_s) },
                { u"Arquivo"_s, Kit(BtnEd_Arquivo, u"BtnEd_Arquivo"_s) },
                { u"Serviço"_s, Kit(DBMemo_Servico, u"DBMemo_Servico"_s) },
                { u"Data"_s, Kit(DBLbl_Data, u"DBLbl_Data"_s) },
                { u"Usuario"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
            },
            Linha {
                Kit(Btn_AutorizacaoNovo, u"Btn_AutorizacaoNovo"_s).Texto(u"Novo"_s),
                Kit(Btn_AutorizacaoEditar, u"Btn_AutorizacaoEditar"_s).Texto(u"Editar"_s),
                Kit(Btn_AutorizacaoCancelar, u"Btn_AutorizacaoCancelar"_s).Texto(u"Cancelar"_s),
                Kit(Btn_AutorizacaoGravar, u"Btn_AutorizacaoGravar"_s).Texto(u"Gravar"_s),
                Kit(Btn_AutorizacaoAnexoAbrir, u"Btn_AutorizacaoAnexoAbrir"_s).Texto(u"Abrir Anexo"_s),
                Kit(Btn_AutorizacaoAnexoDownload, u"Btn_AutorizacaoAnexoDownload"_s)
                    .Texto(u"Download Anexo"_s),
                Estica(),
            },
            Kit(DBGrd_Autorizacao, u"DBGrd_Autorizacao"_s).Fator(1),
        });
    FCad_Cliente = TBaseSistema::Create<TCad_Cliente>(this);
    FCad_Autorizacao = TBaseSistema::Create<TCad_Autorizacao>(FCad_Cliente);
    FEdicao = new TAutorizacaoEdicao(*FCad_Autorizacao,
        { DBCmbBox_Operacao, BtnEd_Arquivo, DBMemo_Servico, DBLbl_Data, DBLbl_Usuario, Btn_AutorizacaoNovo,
            Btn_AutorizacaoEditar, Btn_AutorizacaoCancelar, Btn_AutorizacaoGravar, Btn_AutorizacaoAnexoAbrir,
            Btn_AutorizacaoAnexoDownload, DBGrd_Autorizacao },
        this);
    OnShow = [this](QObject *) { FormShow(); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    fCad_ClienteAutorizacao = this;
}

TfCad_ClienteAutorizacao::~TfCad_ClienteAutorizacao() = default;

void TfCad_ClienteAutorizacao::CarregaDados(int pIdCliente)
{
    FCad_Cliente->LoadFromDB({ Variant(pIdCliente) });
    FCad_Autorizacao->LoadFromDB({ Variant(pIdCliente) });
}

void TfCad_ClienteAutorizacao::Abrir(int pIdCliente, QWidget *pParent)
{
    const auto tela = std::make_unique<TfCad_ClienteAutorizacao>(pParent);
    tela->CarregaDados(pIdCliente);
    tela->SetFormStyle(TFormStyle::fsNormal);
    tela->ShowModal();
}

void TfCad_ClienteAutorizacao::FormShow()
{
    TPN_Interface::SetupInterface(this);
    FEdicao->HabilitaAutorizacao(false);
    TDataSet &linhas = *FCad_Autorizacao->DtSet();
    linhas.Last();
    linhas.First();
}

void TfCad_ClienteAutorizacao::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !FEdicao->Editando();
}

void TfCad_ClienteAutorizacao::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}
