#include "support/history/TFCns_SuporteNovo.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/desk/TTagsSuporte.h"
#include "support/history/TCns_SuporteNovo.h"
#include "support/history/TDadosSuporte.h"
#include "support/tickets/TNovoSuporteTextos.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TFCns_SuporteNovo> FCns_SuporteNovo;

namespace {

const QString kTodos = u"Todos"_s;
const QString kDataVazia = u"/  /"_s;

const QStringList &UFs()
{
    static const QStringList ufs { u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s, u"ES"_s,
        u"GO"_s, u"MA"_s, u"MT"_s, u"MS"_s, u"MG"_s, u"PA"_s, u"PB"_s, u"PR"_s, u"PE"_s, u"PI"_s, u"RJ"_s,
        u"RN"_s, u"RS"_s, u"RO"_s, u"RR"_s, u"SC"_s, u"SP"_s, u"SE"_s, u"TO"_s, u"EX"_s };
    return ufs;
}

QStringList ComTodos(QStringList pItens)
{
    pItens << kTodos;
    return pItens;
}

QStringList Graus()
{
    QStringList graus { u"Administrador"_s };
    for (int grau = 1; grau <= 6; ++grau)
        graus << u"Grau "_s + QString::number(grau);
    return graus;
}

// The chosen position, or the query's "no condition" for "Todos".
quint8 Posicao(const QComboBox &pLista)
{
    return pLista.currentText() == kTodos ? TCns_SuporteNovo::kTodos : quint8(pLista.currentIndex());
}

TDate Data(const TPNMaskEdit &pEdit)
{
    return Rtl::StrToDate(pEdit.TextoMascarado());
}

// The empty mask reads "  /  /    ".
bool DataInformada(const TPNMaskEdit &pEdit)
{
    const QString texto = pEdit.TextoMascarado().trimmed();
    return texto != kDataVazia && !texto.isEmpty();
}

// Paints each row in the colour of its ticket state, read from the row's STATUS text.
class TCorPorStatus : public QStyledItemDelegate {
public:
    TCorPorStatus(TPNGrid *pGrade, int pColunaStatus)
        : QStyledItemDelegate(pGrade)
        , FColunaStatus(pColunaStatus)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndice) const override
    {
        QStyledItemDelegate::initStyleOption(pOpcao, pIndice);
        const QString status = pIndice.sibling(pIndice.row(), FColunaStatus).data().toString();
        const QColor cor = TFCns_SuporteNovo::CorDoStatus(int(TNovoSuporteTextos::Status().indexOf(status)));
        if (!cor.isValid())
            return;
        pOpcao->backgroundBrush = cor;
        pOpcao->palette.setColor(QPalette::Text, Qt::black);
    }

private:
    int FColunaStatus;
};

} // namespace

// One id field: its lookup, and the record whose name it shows.
struct TFCns_SuporteNovo::TCampoId {
    TPNButtonEdit *Edit;
    TPNLabel *Rotulo;
    std::function<int()> Consultar;
    QString Tabela, Campo, Condicao;
};

TFCns_SuporteNovo::TFCns_SuporteNovo(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"FCns_SuporteNovo"_s);
    SetCaption(u"Consulta de Suportes"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FConsultaPrincipal = TBasePesquisa::Create<TCns_SuporteNovo>(this);
    Dados = new TDadosSuporte(*this, { .Contato = true, .Contatado = true, .Finalizar = false });
    Dados->SemAnexo = u"Este suporte não possui anexos!"_s;
    Montar();
    Ligar();
    TPN_Interface::SetupInterface(this);
    PgCtrl_Consulta->setCurrentWidget(TabSht_Pesquisa);
}

TFCns_SuporteNovo::~TFCns_SuporteNovo() = default;

QColor TFCns_SuporteNovo::CorDoStatus(int pStatus)
{
    static const QColor cores[] = { QColor(255, 255, 255), QColor(166, 202, 240), QColor(255, 255, 185),
        QColor(192, 220, 192), QColor(255, 149, 149) };
    return pStatus >= 0 && pStatus < int(std::size(cores)) ? cores[pStatus] : QColor();
}

void TFCns_SuporteNovo::Montar()
{
    const auto id = [](TPNButtonEdit *&pEdit, const QString &pNome) { return Kit(pEdit, pNome); };
    const auto nome = [](TPNLabel *&pRotulo, const QString &pNome) { return Kit(pRotulo, pNome); };
    const auto titulo = [](TPNLabel *&pRotulo, const QString &pNome, const QString &pTexto) {
        return Kit(pRotulo, pNome).Texto(pTexto);
    };
    const auto data = [](TPNMaskEdit *&pEdit, const QString &pNome) {
        return Kit(pEdit, pNome).Com([](TPNMaskEdit &pData) { pData.AplicarMascara(u"!99/99/9999;1; "_s); });
    };
    std::vector<TItem> legenda;
    const QStringList textos { u"  Em Atendimento"_s, u"  Em Espera"_s, u"  Pausado"_s, u"  Finalizado"_s,
        u"  Sem Solução"_s };
    for (int status = 0; status < textos.size(); ++status) {
        legenda.push_back(QuadradoDeLegenda(u"Shp_Legenda"_s + QString::number(status), CorDoStatus(status)));
        legenda.push_back(TItem(textos.at(status)));
    }
    legenda.push_back(Estica());
    TPN_Layout::Montar(this,
        Coluna {
            Kit(PgCtrl_Consulta, u"PgCtrl_Consulta"_s)
                .Paginas({
                    Pagina(TabSht_Pesquisa, u"TabSht_Pesquisa"_s, u"Pesquisa"_s,
                        Coluna {
                            Kit<TPNPanel>(u"Pnl_Filtros"_s)
                                .Conteudo(Grade {
                                    { u"Assunto/Problema"_s,
                                        Kit(Edt_Consulta, u"Edt_Consulta"_s).Ocupar(1, 2), u"Protocolo "_s,
                                        Kit(Ed_Protocolo, u"Ed_Protocolo"_s).Ocupar(1, 2) },
                                    { titulo(Lbl_TituloSuporte, u"Lbl_TituloSuporte"_s, u"Usu. Digitação"_s),
                                        id(BtnEd_Suporte, u"BtnEd_Suporte"_s),
                                        nome(Lbl_Suporte, u"Lbl_Suporte"_s), u"Técnico"_s,
                                        id(BtnEd_Tecnico, u"BtnEd_Tecnico"_s),
                                        nome(Lbl_tecnico, u"Lbl_tecnico"_s) },
                                    { titulo(Lbl_TituloEmpresa, u"Lbl_TituloEmpresa"_s, u"Cliente"_s),
                                        id(BtnEd_Empresa, u"BtnEd_Empresa"_s),
                                        nome(Lbl_Empresa, u"Lbl_Empresa"_s),
                                        titulo(Lbl_TituloNorvia, u"Lbl_TituloNorvia"_s, u"Norvia"_s),
                                        id(BtnEd_Norvia, u"BtnEd_Norvia"_s),
                                        nome(Lbl_Norvia, u"Lbl_Norvia"_s) },
                                    { u"Departamento"_s, id(BtnEd_Departamento, u"BtnEd_Departamento"_s),
                                        nome(Lbl_Departamento, u"Lbl_Departamento"_s),
                                        titulo(Lbl_TituloGrupo, u"Lbl_TituloGrupo"_s, u"Grupo de Empresa"_s),
                                        id(BtnEd_Grupo, u"BtnEd_Grupo"_s), nome(Lbl_Grupo, u"Lbl_Grupo"_s) },
                                    { u"Data"_s, data(MaskEd_DataIni, u"MaskEd_DataIni"_s), u"à"_s,
                                        data(MaskEd_DataFim, u"MaskEd_DataFim"_s), u"Tipo Sup"_s,
                                        Kit(CmbBox_TipoSuporte, u"CmbBox_TipoSuporte"_s)
                                            .Itens(ComTodos(TNovoSuporteTextos::Tipos())) },
                                    { u"Status "_s,
                                        Kit(CmbBox_Status, u"CmbBox_Status"_s)
                                            .Itens(ComTodos(TNovoSuporteTextos::Status()))
                                            .Ocupar(1, 2),
                                        // Beside its list, which starts a column further on.
                                        TItem(u"Grau"_s).Alinhar(Qt::AlignRight | Qt::AlignVCenter),
                                        Kit(CmbBox_Grau, u"CmbBox_Grau"_s)
                                            .Itens(ComTodos(Graus()))
                                            .Ocupar(1, 2) },
                                    { u"Tag"_s, Kit(Mult_Tag, u"Mult_Tag"_s).Ocupar(1, 2), u"Estado"_s,
                                        Kit(Mult_Estado, u"Mult_Estado"_s).Ocupar(1, 2) },
                                }),
                            Linha { Estica(), Kit(Btn_Pesquisa, u"Btn_Pesquisa"_s).Texto(u"Pesquisar"_s),
                                Kit(Btn_LimparFiltro, u"Btn_LimparFiltro"_s)
                                    .Texto(u"Limpar Pesquisa [F4]"_s) },
                            Kit(DBGrd_Dados, u"DBGrd_Dados"_s).Com(TPNGrid::SomenteLeitura).Fator(1),
                            Linha(std::move(legenda)),
                        }),
                    Pagina(TabSht_Dados, u"TabSht_Dados"_s, u"Dados"_s, Coluna { TItem(Dados).Fator(1) }),
                })
                .Fator(1),
        });
    resize(1100, 720);
    for (QComboBox *lista : { CmbBox_TipoSuporte, CmbBox_Status, CmbBox_Grau })
        lista->setCurrentIndex(lista->count() - 1);
    MaiusculasAoDigitar(*Edt_Consulta);
    MaiusculasAoDigitar(*Ed_Protocolo);
}

void TFCns_SuporteNovo::Ligar()
{
    const QList<TPNGridColuna> colunas { { u"LKP_EMPRESA"_s, u"Empresa"_s },
        { u"INFORMACAO"_s, u"Problema"_s }, { u"LKP_USUARIO_DIGITACAO"_s, u"Usuário Digitação"_s },
        { u"LKP_TECNICO"_s, u"Técnico Responsável"_s }, { u"CONTATADO_POR"_s, u"Contatado por"_s },
        { u"CONTATO"_s, u"Contato"_s }, { u"DATA_INICIAL"_s, u"Data Inicial"_s },
        { u"DATA_FINAL"_s, u"Data Final"_s }, { u"PROTOCOLO_CONSULTA"_s, u"Protocolo"_s } };
    QStringList campos;
    for (const TPNGridColuna &coluna : colunas)
        campos << coluna.FieldName;
    campos << u"STATUS"_s;
    TPNGridDataLink *grade = TPNGridDataLink::Ligar(DBGrd_Dados, FConsultaPrincipal->DataSource(), campos);
    grade->DefinirColunas(colunas);
    const auto pintar = [this] {
        for (int coluna = 0; coluna < DBGrd_Dados->model()->columnCount(); ++coluna)
            if (TField *campo = TPNGridDataLink::De(DBGrd_Dados)->CampoDaColuna(coluna);
                campo && campo->FieldName() == u"STATUS"_s) {
                DBGrd_Dados->setItemDelegate(new TCorPorStatus(DBGrd_Dados, coluna));
                return;
            }
    };
    connect(DBGrd_Dados->model(), &QAbstractItemModel::modelReset, this, pintar);
    pintar();

    const TCampoId ids[] = {
        { BtnEd_Suporte, Lbl_Suporte, [] { return TPN_Consulta::Usuario(u"Usu.STATUS = 0"_s); },
            u"SYS_USUARIO"_s, u"NOME"_s, {} },
        { BtnEd_Tecnico, Lbl_tecnico, [] { return TPN_Consulta::Funcionario(QString()); }, u"CADASTRO"_s,
            u"FANTASIA"_s, u"CHK_FUNCIONARIO ='S'"_s },
        { BtnEd_Empresa, Lbl_Empresa, [] { return TPN_Consulta::Cliente(QString()); }, u"CADASTRO"_s,
            u"FANTASIA"_s, u"CHK_CLIENTE ='S'"_s },
        { BtnEd_Norvia, Lbl_Norvia, [] { return TPN_Consulta::Empresa(QString()); }, u"CADASTRO"_s,
            u"FANTASIA"_s, u"CHK_EMPRESA='S'"_s },
        { BtnEd_Departamento, Lbl_Departamento, [] { return TPN_Consulta::Departamento(); },
            u"CADASTRO_DEPARTAMENTO"_s, u"DESCRICAO"_s, {} },
        { BtnEd_Grupo, Lbl_Grupo, [] { return TPN_Consulta::EmpresaGrupo(QString(), true); },
            u"CADASTRO_GRUPO"_s, u"DESCRICAO"_s, {} },
    };
    for (const TCampoId &campo : ids)
        LigarCampoId(campo);
    // The house company's kind gets no link in this program (the toolkit withholds it).
    TPN_Interface::setLink(Lbl_TituloSuporte, BtnEd_Suporte, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
    TPN_Interface::setLink(Lbl_TituloEmpresa, BtnEd_Empresa, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Interface::setLink(Lbl_TituloNorvia, BtnEd_Norvia, TRelDinamicoTipoLkp::RelDinTpLkp_Empresa);
    TPN_Interface::setLink(Lbl_TituloGrupo, BtnEd_Grupo, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo);
    LigarTags();
    LigarEstados();
    TPN_Botao::LigarClique(Btn_Pesquisa, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparFiltro, this, [this] { Btn_LimparFiltroClick(); });
    connect(DBGrd_Dados, &QAbstractItemView::doubleClicked, this,
        [this] { PgCtrl_Consulta->setCurrentWidget(TabSht_Dados); });
    connect(PgCtrl_Consulta, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_ConsultaChange(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

// Digits only; the lookup on the button or F5; leaving shows the record's name, or empties
// the field when no record answers to it.
void TFCns_SuporteNovo::LigarCampoId(const TCampoId &pCampo)
{
    TPNButtonEdit *edit = pCampo.Edit;
    edit->OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    const auto nome = [pCampo] {
        bool numero = false;
        const int chave = pCampo.Edit->text().trimmed().toInt(&numero);
        const Variant valor = numero ? TBaseDadosPadrao::BD()->GetLookup(Variant(chave), u"ID"_s,
                                  pCampo.Tabela, pCampo.Campo, pCampo.Condicao, nullptr, false)
                                     : Variant();
        if (valor.IsNullOrEmpty()) {
            pCampo.Edit->clear();
            pCampo.Rotulo->clear();
            return;
        }
        pCampo.Rotulo->setText(valor.AsString());
    };
    const auto consultar = [pCampo, nome] {
        const int chave = pCampo.Consultar();
        if (chave == 0)
            return;
        TPN_Interface::SetValue(pCampo.Edit, Variant(chave));
        nome();
    };
    edit->OnButtonClick = [this, consultar](QObject *) { ExecutarProtegido(this, consultar); };
    edit->OnExit = [this, nome](QObject *) { ExecutarProtegido(this, nome); };
    FConsultas.insert(edit, consultar);
}

// A tag typed by its id is taken even when inactive: old tickets keep it.
void TFCns_SuporteNovo::LigarTags()
{
    TTagsSuporte::Ligar(*Mult_Tag, this, false);
}

void TFCns_SuporteNovo::LigarEstados()
{
    Mult_Estado->edtOnKeyPress = [](QObject *, QChar &Key) {
        if (Key.isDigit())
            Key = QChar();
    };
    Mult_Estado->edtOnExit = [this](QObject *) {
        if (std::any_of(Mult_Estado->EditText().cbegin(), Mult_Estado->EditText().cend(),
                [](QChar pLetra) { return pLetra.isDigit(); }))
            Mult_Estado->SetEditText(QString());
    };
    const auto escolher = [this] {
        const QString uf = TfOtr_ConsultaTipo::UFSigla();
        if (!uf.isEmpty())
            Mult_Estado->Add(uf, Variant(uf));
    };
    Mult_Estado->edtOnKeyDown = [this, escolher](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK_RETURN) {
            Key = 0;
            AdicionarEstado(Mult_Estado->EditText());
        } else if (Key == VK_F5) {
            Key = 0;
            ExecutarProtegido(this, escolher);
        }
    };
    Mult_Estado->OnClickButton = [this, escolher](QObject *) { ExecutarProtegido(this, escolher); };
}

// The 27 federal units and "EX" (abroad); any other text adds nothing.
void TFCns_SuporteNovo::AdicionarEstado(const QString &pTexto)
{
    const QString uf = pTexto.trimmed().toUpper();
    if (uf.isEmpty() || !UFs().contains(uf))
        return;
    Mult_Estado->Add(uf, Variant(uf));
    Mult_Estado->SetEditText(QString());
}

// An invalid date stops the search before anything is set or opened.
void TFCns_SuporteNovo::Btn_PesquisarClick()
{
    TCns_SuporteNovo &consulta = *FConsultaPrincipal;
    consulta.LimpaFiltro();
    const TDate inicio = DataInformada(*MaskEd_DataIni) ? Data(*MaskEd_DataIni) : TDate(0);
    const TDate fim = DataInformada(*MaskEd_DataFim) ? Data(*MaskEd_DataFim) : TDate(0);
    const std::pair<TPNButtonEdit *, int *> ids[] = {
        { BtnEd_Suporte, &consulta.Suporte },
        { BtnEd_Tecnico, &consulta.Usuario },
        { BtnEd_Empresa, &consulta.Empresa },
        { BtnEd_Norvia, &consulta.Norvia },
        { BtnEd_Grupo, &consulta.Empresa_Grupo },
        { BtnEd_Departamento, &consulta.Departamento },
    };
    for (const auto &[edit, propriedade] : ids)
        if (!edit->text().trimmed().isEmpty())
            *propriedade = edit->text().trimmed().toInt();
    if (!Ed_Protocolo->text().trimmed().isEmpty())
        consulta.Protocolo = Ed_Protocolo->text().trimmed();
    consulta.DataIni = inicio;
    consulta.DataFim = fim;
    consulta.Status = Posicao(*CmbBox_Status);
    consulta.TipoSuporte = Posicao(*CmbBox_TipoSuporte);
    consulta.Grau = Posicao(*CmbBox_Grau);
    for (int i = 0; i < Mult_Tag->Count(); ++i)
        consulta.SetTag(Mult_Tag->RetornaListaKeyItem(i).AsInteger());
    for (int i = 0; i < Mult_Estado->Count(); ++i)
        consulta.SetEstado(Mult_Estado->RetornaListaKeyItem(i).AsString());
    consulta.Descricao = Edt_Consulta->text();
    consulta.Abrir();
}

void TFCns_SuporteNovo::Btn_LimparFiltroClick()
{
    for (QLineEdit *edit :
        std::initializer_list<QLineEdit *> { Edt_Consulta, Ed_Protocolo, BtnEd_Suporte, BtnEd_Tecnico,
            BtnEd_Empresa, BtnEd_Norvia, BtnEd_Departamento, BtnEd_Grupo, MaskEd_DataIni, MaskEd_DataFim })
        edit->clear();
    for (QLabel *rotulo : { Lbl_Suporte, Lbl_tecnico, Lbl_Empresa, Lbl_Norvia, Lbl_Departamento, Lbl_Grupo })
        rotulo->clear();
    Mult_Tag->Clear();
    Mult_Estado->Clear();
    Mult_Estado->SetEditText(QString());
    for (QComboBox *lista : { CmbBox_TipoSuporte, CmbBox_Status, CmbBox_Grau })
        lista->setCurrentIndex(lista->count() - 1);
    FConsultaPrincipal->Fechar(true);
}

// The attendance-type label keeps its colour on this screen.
void TFCns_SuporteNovo::PgCtrl_ConsultaChange()
{
    Dados->CarregarLinha(*FConsultaPrincipal);
}

void TFCns_SuporteNovo::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    // The multi-selects take Enter and F5 in their own edits.
    if ((Key == VK_RETURN || Key == VK_F5)
        && (focusWidget() == Mult_Tag->EdPesquisa() || focusWidget() == Mult_Estado->EdPesquisa()))
        return;
    if (Key == VK_F5) {
        if (const auto consulta = FConsultas.constFind(focusWidget()); consulta != FConsultas.cend()) {
            Key = 0;
            ExecutarProtegido(this, *consulta);
            return;
        }
    }
    if (Key == VK_F4) {
        Key = 0;
        Btn_LimparFiltro->click();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}
