#include "customers/reports/TfRel_ClienteRecorrente.h"

#include "core/TPN_Date.h"
#include "customers/reports/TDMRel_ClienteRecorrente.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TfRel_ClienteRecorrente> fRel_ClienteRecorrente;

TfRel_ClienteRecorrente::TfRel_ClienteRecorrente(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_ClienteRecorrente"_s);
    SetCaption(u"Clientes - Mais Recorrentes"_s);
    SetKeyPreview(true);
    Montar();
    fRel_ClienteRecorrente = this;
}

TfRel_ClienteRecorrente::~TfRel_ClienteRecorrente() = default;

void TfRel_ClienteRecorrente::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Tipo"_s,
                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s)
                        .Itens({ u"Resumido"_s, u"Por Grupo de Empresa"_s })
                        .Ocupar(1, 3) },
                { u"Período"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), u"a"_s,
                    Kit(MkEd_DataFim, u"MkEd_DataFim"_s) },
                { u"Departamento"_s,
                    Kit(MultSel_Departamento, u"MultSel_Departamento"_s)
                        .Com([](TMultiSelect &pMulti) { pMulti.setMinimumHeight(30); })
                        .Ocupar(1, 3) },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    CmbBox_Tipo->setCurrentIndex(Tp_Resumido);
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    MultSel_Departamento->SetInsereValorRepetido(false);
    MultSel_Departamento->OnClickButton
        = [this](QObject *) { ExecutarProtegido(this, [this] { PesquisarDepartamento(); }); };
    MultSel_Departamento->edtOnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key != VK_F5 && Key != VK_RETURN)
            return;
        const quint16 tecla = Key;
        Key = 0;
        ExecutarProtegido(
            this, [&] { tecla == VK_F5 ? PesquisarDepartamento() : AdicionarDepartamentoDigitado(); });
    };
    MultSel_Departamento->edtOnKeyPress
        = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
}

void TfRel_ClienteRecorrente::AdicionarDepartamento(int pId)
{
    const Variant descricao = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pId), u"ID"_s, u"CADASTRO_DEPARTAMENTO"_s, u"DESCRICAO"_s, QString(), nullptr, true);
    if (descricao.IsNull())
        return;
    MultSel_Departamento->Add(descricao.AsString(), Variant(pId));
    MultSel_Departamento->SetEditText(QString());
}

void TfRel_ClienteRecorrente::PesquisarDepartamento()
{
    const int escolhido = TPN_Consulta::Departamento();
    if (escolhido != 0)
        AdicionarDepartamento(escolhido);
}

void TfRel_ClienteRecorrente::AdicionarDepartamentoDigitado()
{
    bool numero = false;
    const int id = MultSel_Departamento->EditText().trimmed().toInt(&numero);
    if (numero && id != 0)
        AdicionarDepartamento(id);
}

void TfRel_ClienteRecorrente::btnGerarClick()
{
    auto modulo = std::make_unique<TDMRel_ClienteRecorrente>();
    if (!DataVazia(MkEd_DataIni) && !DataVazia(MkEd_DataFim)) {
        const TDate inicio = Data(MkEd_DataIni);
        const TDate fim = Data(MkEd_DataFim);
        if (TPN_Date::PeriodoValido(inicio, fim)) {
            modulo->DataIni = inicio;
            modulo->DataFim = fim;
        }
    }
    for (const Variant &chave : MultSel_Departamento->RetornarListaKey())
        modulo->Departamento << chave.AsInteger();
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    if (CmbBox_Tipo->currentIndex() == Tp_GrupoEmpresa)
        modulo->GerarGrupoEmpresa();
    else
        modulo->GerarResumido();
    modulo.release();
}
