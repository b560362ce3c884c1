#include "development/admin/TfRel_ClienteVersao.h"

#include "development/admin/TDMRel_ClienteVersao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_ClienteVersao> fRel_ClienteVersao;

TfRel_ClienteVersao::TfRel_ClienteVersao(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_ClienteVersao"_s);
    SetCaption(u"Relatório de Clientes por Versão"_s);
    SetKeyPreview(true);
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Sistema"_s, Kit(BtnEd_Sistema, u"BtnEd_Sistema"_s),
                    Kit(Lbl_Sistema, u"Lbl_Sistema"_s).Ocupar(1, 2) },
                { u"Grupo"_s, Kit(BtnEd_Grupo, u"BtnEd_Grupo"_s),
                    Kit(Lbl_Grupo, u"Lbl_Grupo"_s).Ocupar(1, 2) },
                { u"Versão"_s, Kit(BtnEd_Versao, u"BtnEd_Versao"_s),
                    Kit(Lbl_Versao, u"Lbl_Versao"_s).Ocupar(1, 2) },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Sistema, Lbl_Sistema, [] { return TPN_Consulta::Sistema(); },
        { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Grupo, Lbl_Grupo, [] { return TPN_Consulta::EmpresaGrupo(QString(), false); },
        { u"CADASTRO_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Versao, Lbl_Versao,
        [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
    fRel_ClienteVersao = this;
}

TfRel_ClienteVersao::~TfRel_ClienteVersao() = default;

void TfRel_ClienteVersao::showEvent(QShowEvent *pEvento)
{
    TfRel_::showEvent(pEvento);
    TPN_Interface::SetFocus(BtnEd_Sistema);
}

void TfRel_ClienteVersao::btnGerarClick()
{
    auto modulo = std::make_unique<TDMRel_ClienteVersao>();
    modulo->Sistema = Chave(BtnEd_Sistema);
    modulo->Grupo = Chave(BtnEd_Grupo);
    modulo->Versao = Chave(BtnEd_Versao);
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    modulo->Gerar();
    modulo.release();
}
