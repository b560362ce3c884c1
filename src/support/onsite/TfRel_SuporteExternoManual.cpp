#include "support/onsite/TfRel_SuporteExternoManual.h"

#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "support/onsite/TDMRel_SuporteExternoManual.h"
#include "support/onsite/TfRel_SuporteExterno.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_SuporteExternoManual> fRel_SuporteExternoManual;

TfRel_SuporteExternoManual::TfRel_SuporteExternoManual(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_SuporteExternoManual"_s);
    SetCaption(u"Relatório de Ordem de Serviço"_s);
    Montar();
    fRel_SuporteExternoManual = this;
}

TfRel_SuporteExternoManual::~TfRel_SuporteExternoManual() = default;

void TfRel_SuporteExternoManual::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 2) },
                { u"Tecnico"_s, Kit(BtnEd_Tecnico, u"BtnEd_Tecnico"_s),
                    Kit(Lbl_Tecnico, u"Lbl_Tecnico"_s).Ocupar(1, 2) },
                { u"Usuario"_s, Kit(BtnEd_Usuario, u"BtnEd_Usuario"_s),
                    Kit(Lbl_Usuario, u"Lbl_Usuario"_s).Ocupar(1, 2) },
                { u"Periodo"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), u"à"_s,
                    Kit(MkEd_DataFim, u"MkEd_DataFim"_s) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar "_s) },
            Estica(),
        });
    RegistrarCliente(BtnEd_Cliente, Lbl_Cliente);
    // A user linked to an active employee.
    const TDescricao usuario { u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s,
        u"STATUS = 0 and exists (select 1 from CADASTRO C where C.ID = SYS_USUARIO.FK_FUNCIONARIO and "
        "C.CHK_FUNCIONARIO = 'S')"_s };
    for (const auto &[edit, rotulo] :
        { std::pair { BtnEd_Tecnico, Lbl_Tecnico }, std::pair { BtnEd_Usuario, Lbl_Usuario } }) {
        RegistrarConsulta(
            edit, rotulo, [] { return TPN_Consulta::UsuarioFuncionario(QString()); }, usuario);
        TPN_Interface::setLink(rotulo, edit, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
    }
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_SuporteExternoManual::Btn_GerarClick()
{
    auto modulo = std::make_unique<TDMRel_SuporteExternoManual>();
    modulo->ClienteID = Chave(BtnEd_Cliente);
    modulo->Tecnico = Chave(BtnEd_Tecnico);
    modulo->Usuario = Chave(BtnEd_Usuario);
    modulo->DataIni = Data(MkEd_DataIni);
    modulo->DataFim = Data(MkEd_DataFim);
    TfRel_SuporteExterno::ConferirPeriodo(modulo->DataIni, modulo->DataFim);
    modulo.release()->Gerar();
}
