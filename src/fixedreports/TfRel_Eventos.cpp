#include "fixedreports/TfRel_Eventos.h"

#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TmDMRel_Eventos.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_Eventos> fRel_Eventos;

TfRel_Eventos::TfRel_Eventos(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_Eventos"_s);
    SetCaption(u"Relatório de Eventos - Suporte"_s);
    SetKeyPreview(true);
    Montar();
    fRel_Eventos = this;
}

TfRel_Eventos::~TfRel_Eventos() = default;

void TfRel_Eventos::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Evento"_s, Kit(BtnEd_Evento, u"BtnEd_Evento"_s),
                    Kit(Lbl_Evento, u"Lbl_Evento"_s).Ocupar(1, 3) },
                { u"Usuário"_s, Kit(BtnEd_Usuario, u"BtnEd_Usuario"_s),
                    Kit(Lbl_Usuario, u"Lbl_Usuario"_s).Ocupar(1, 3) },
                { u"Data Período"_s, Kit(MskEd_Ini, u"MskEd_Ini"_s), u"a"_s, Kit(MskEd_Fin, u"MskEd_Fin"_s),
                    Vazio() },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar Relatorio"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Evento, Lbl_Evento, [] { return TPN_ConsultaEspecifica::Evento(QString()); },
        { u"EVENTO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Usuario, Lbl_Usuario, [] { return TPN_Consulta::Usuario(QString()); },
        { u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, QString() });
    TPN_Interface::setLink(Lbl_Evento, BtnEd_Evento, TRelDinamicoTipoLkp::RelDinTpLkp_Evento);
    TPN_Interface::setLink(Lbl_Usuario, BtnEd_Usuario, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
    RegistrarData(MskEd_Ini);
    RegistrarData(MskEd_Fin);
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
}

void TfRel_Eventos::btnGerarClick()
{
    auto modulo = std::make_unique<TmDMRel_Eventos>();
    modulo->FEvento = Chave(BtnEd_Evento);
    modulo->FUsuario = Chave(BtnEd_Usuario);
    LerPeriodo(MskEd_Ini, MskEd_Fin, modulo->FDataIni, modulo->FDataFin);
    modulo->Gerar();
    modulo.release();
}
