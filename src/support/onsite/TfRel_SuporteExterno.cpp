#include "support/onsite/TfRel_SuporteExterno.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "support/onsite/TDMRel_SuporteExterno.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_SuporteExterno> fRel_SuporteExterno;

namespace {

const QString kEmpresaAtiva = u"CHK_EMPRESA = 'S' and STATUS = 1"_s;
const QString kFuncionario = u"CHK_FUNCIONARIO ='S'"_s;

} // namespace

TfRel_SuporteExterno::TfRel_SuporteExterno(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_SuporteExterno"_s);
    SetCaption(u"Relatório de Suporte Externo"_s);
    Montar();
    fRel_SuporteExterno = this;
}

TfRel_SuporteExterno::~TfRel_SuporteExterno() = default;

void TfRel_SuporteExterno::Montar()
{
    const auto caixa = [](TPNButtonEdit *&pEdit, TPNLabel *&pRotulo, const QString &pNome) {
        return Linha { Kit(pEdit, u"BtnEd_"_s + pNome), Kit(pRotulo, u"Lbl_"_s + pNome).Fator(1) };
    };
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Empresa"_s, caixa(BtnEd_Empresa, Lbl_Empresa, u"Empresa"_s).Ocupar(1, 3) },
                { u"Suporte"_s, caixa(BtnEd_Suporte, Lbl_Suporte, u"Suporte"_s).Ocupar(1, 3) },
                { u"Acompanhante"_s,
                    caixa(BtnEd_Acompanhante, Lbl_Acompanhante, u"Acompanhante"_s).Ocupar(1, 3) },
                { u"Cliente"_s, caixa(BtnEd_Cliente, Lbl_Cliente, u"Cliente"_s).Ocupar(1, 3) },
                { u"Vendedor"_s, caixa(BtnEd_Vendedor, Lbl_Vendedor, u"Vendedor"_s).Ocupar(1, 3) },
                { u"Cidade"_s, caixa(BtnEd_Cidade, Lbl_Cidade, u"Cidade"_s).Ocupar(1, 3) },
                { u"Veiculo"_s, caixa(BtnEd_Veiculo, Lbl_Veiculo, u"Veiculo"_s).Ocupar(1, 3) },
                { u"Periodo"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), u"à"_s,
                    Kit(MkEd_DataFim, u"MkEd_DataFim"_s) },
                { u"Status"_s,
                    Kit(CmbBox_Status, u"CmbBox_Status"_s)
                        .Itens({ u"Todos"_s, u"Agendado"_s, u"Executado"_s, u"Cancelado"_s })
                        .Ocupar(1, 3) },
                { u"Tipo"_s,
                    Kit(CmbBox_TipoRelatorio, u"CmbBox_TipoRelatorio"_s)
                        .Itens({ u"Relatório por Data"_s, u"Relatório por Data e Veículo"_s })
                        .Ocupar(1, 3) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar "_s) },
            Estica(),
        });
    CmbBox_Status->setCurrentIndex(0);
    CmbBox_TipoRelatorio->setCurrentIndex(Tp_PorData);
    RegistrarConsulta(BtnEd_Empresa, Lbl_Empresa, [] { return TPN_Consulta::Empresa(u"STATUS = 1"_s); },
        { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, kEmpresaAtiva });
    for (const auto &[edit, rotulo] :
        { std::pair { BtnEd_Suporte, Lbl_Suporte }, std::pair { BtnEd_Acompanhante, Lbl_Acompanhante } })
        RegistrarConsulta(edit, rotulo, [] { return TPN_Consulta::Funcionario(QString()); },
            { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, kFuncionario });
    RegistrarCliente(BtnEd_Cliente, Lbl_Cliente);
    RegistrarConsulta(BtnEd_Vendedor, Lbl_Vendedor,
        [] { return TPN_Consulta::Vendedor(TVendedorTipo(255), 0); },
        { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_VENDEDOR = 'S' "_s });
    RegistrarConsulta(BtnEd_Cidade, Lbl_Cidade,
        [] { return TPN_Consulta::Cidade(QString(), u"Consulta de Cidade"_s); },
        { u"UF_MUNICIPIO_IBGE"_s, u"CODIGO_MUNICIPIO"_s, u"MUNICIPIO"_s, QString() });
    RegistrarConsulta(BtnEd_Veiculo, Lbl_Veiculo, [] { return TPN_ConsultaEspecifica::Veiculo(QString()); },
        { u"CADASTRO_VEICULO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_SuporteExterno::ConferirPeriodo(TDate pDataIni, TDate pDataFim)
{
    if (pDataIni != 0 && pDataFim != 0 && pDataIni > pDataFim)
        throw TExceptionValidacao(u"Data inválida ! A data de inicio deve ser menor ou igual a data final"_s);
}

void TfRel_SuporteExterno::Btn_GerarClick()
{
    auto modulo = std::make_unique<TDMRel_SuporteExterno>();
    modulo->Empresa = Chave(BtnEd_Empresa);
    modulo->Suporte = Chave(BtnEd_Suporte);
    modulo->Acompanhante = Chave(BtnEd_Acompanhante);
    modulo->ClienteID = Chave(BtnEd_Cliente);
    modulo->Vendedor = Chave(BtnEd_Vendedor);
    modulo->Cidade = Chave(BtnEd_Cidade);
    modulo->Veiculo = Chave(BtnEd_Veiculo);
    modulo->DataIni = Data(MkEd_DataIni);
    modulo->DataFim = Data(MkEd_DataFim);
    ConferirPeriodo(modulo->DataIni, modulo->DataFim);
    modulo->Status = CmbBox_Status->currentIndex();
    if (CmbBox_TipoRelatorio->currentIndex() == Tp_PorDataVeiculo)
        modulo.release()->GerarRelSuporteExternoVeiculo();
    else
        modulo.release()->GerarRelSuporteExterno();
}
