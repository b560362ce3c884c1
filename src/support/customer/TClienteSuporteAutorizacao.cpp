#include "support/customer/TClienteSuporteAutorizacao.h"

#include "customers/TAutorizacaoEdicao.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

TClienteSuporteAutorizacao::TClienteSuporteAutorizacao(TCad_Autorizacao &pAutorizacao, QWidget *pParent)
    : TPNFrame(pParent)
{
    setObjectName(u"TabSht_Autorizacao"_s);
    Montar(this,
        Coluna {
            Kit(Pnl_Autorizacao, u"Pnl_Autorizacao"_s)
                .Conteudo(Formulario {
                    { u"Operação"_s, Kit(DBCmbBox_AutorizacaoOperacao, u"DBCmbBox_AutorizacaoOperacao"_s) },
                    { u"Data"_s, Kit(DBLbl_AutorizacaoData, u"DBLbl_AutorizacaoData"_s) },
                    { u"Usuário"_s, Kit(DBLbl_AutorizacaoUsuario, u"DBLbl_AutorizacaoUsuario"_s) },
                    { u"Serviço"_s, Kit(DBMemo_AutorizacaoServico, u"DBMemo_AutorizacaoServico"_s) },
                    { u"Arquivo"_s, Kit(BtnEd_Arquivo, u"BtnEd_Arquivo"_s) },
                }),
            Linha {
                Kit(Btn_AutorizacaoNovo, u"Btn_AutorizacaoNovo"_s).Texto(u"Novo"_s),
                Kit(Btn_AutorizacaoEditar, u"Btn_AutorizacaoEditar"_s).Texto(u"Editar"_s),
                Kit(Btn_AutorizacaoGravar, u"Btn_AutorizacaoGravar"_s).Texto(u"Gravar"_s),
                Kit(Btn_AutorizacaoCancelar, u"Btn_AutorizacaoCancelar"_s).Texto(u"Cancelar"_s),
                Kit(Btn_AutorizacaoAnexoAbrir, u"Btn_AutorizacaoAnexoAbrir"_s).Texto(u"Abrir Anexo"_s),
                Kit(Btn_AutorizacaoAnexoDownload, u"Btn_AutorizacaoAnexoDownload"_s)
                    .Texto(u"Download Anexo"_s),
                Estica(),
            },
            Kit(DBGrid_Autorizacao, u"DBGrid_Autorizacao"_s).Fator(1),
        });
    FEdicao = new TAutorizacaoEdicao(pAutorizacao,
        { DBCmbBox_AutorizacaoOperacao, BtnEd_Arquivo, DBMemo_AutorizacaoServico, DBLbl_AutorizacaoData,
            DBLbl_AutorizacaoUsuario, Btn_AutorizacaoNovo, Btn_AutorizacaoEditar, Btn_AutorizacaoCancelar,
            Btn_AutorizacaoGravar, Btn_AutorizacaoAnexoAbrir, Btn_AutorizacaoAnexoDownload,
            DBGrid_Autorizacao },
        this);
    HabilitaAutorizacao(false);
}

void TClienteSuporteAutorizacao::HabilitaAutorizacao(bool pEditando)
{
    FEdicao->HabilitaAutorizacao(pEditando);
}
