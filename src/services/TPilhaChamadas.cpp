#include "services/TPilhaChamadas.h"

#include <QFileInfo>

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kMaxQuadros = 64;

QString Desembaralhar(const char *pNome)
{
    if (!pNome)
        return QStringLiteral("??");
    int estado = 0;
    std::unique_ptr<char, decltype(&std::free)> legivel(
        abi::__cxa_demangle(pNome, nullptr, nullptr, &estado), &std::free);
    return QString::fromUtf8(estado == 0 && legivel ? legivel.get() : pNome);
}

TStackItem Quadro(Dwfl *pDwfl, void *pEndereco)
{
    // A return address points after the call; one byte back lies inside it.
    const Dwarf_Addr endereco = reinterpret_cast<Dwarf_Addr>(pEndereco) - 1;
    TStackItem item;
    Dwfl_Module *modulo = pDwfl ? dwfl_addrmodule(pDwfl, endereco) : nullptr;
    if (!modulo) {
        item.ClassName = QStringLiteral("??");
        item.FunctionName = QStringLiteral("0x") + QString::number(endereco, 16);
        return item;
    }
    item.FunctionName = Desembaralhar(dwfl_module_addrname(modulo, endereco));
    const char *arquivo = nullptr;
    if (Dwfl_Line *linha = dwfl_module_getsrc(modulo, endereco))
        arquivo = dwfl_lineinfo(linha, nullptr, &item.Line, nullptr, nullptr, nullptr);
    if (arquivo) {
        item.ClassName = QFileInfo(QString::fromUtf8(arquivo)).fileName();
    } else {
        const char *nomeModulo
            = dwfl_module_info(modulo, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        item.ClassName = QFileInfo(QString::fromUtf8(nomeModulo ? nomeModulo : "??")).fileName();
        item.Line = 0;
    }
    return item;
}

} // namespace

std::vector<void *> TPilhaChamadas::Capturar()
{
    std::vector<void *> enderecos(kMaxQuadros);
    const int quantos = ::backtrace(enderecos.data(), kMaxQuadros);
    enderecos.resize(size_t(quantos));
    if (!enderecos.empty())
        enderecos.erase(enderecos.begin());
    return enderecos;
}

TStackList TPilhaChamadas::Resolver(const std::vector<void *> &pEnderecos)
{
    static const Dwfl_Callbacks chamadas
        = { dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr, nullptr };
    std::unique_ptr<Dwfl, decltype(&dwfl_end)> dwfl(dwfl_begin(&chamadas), &dwfl_end);
    if (dwfl
        && (dwfl_linux_proc_report(dwfl.get(), ::getpid()) != 0
            || dwfl_report_end(dwfl.get(), nullptr, nullptr) != 0))
        dwfl.reset();
    TStackList pilha;
    for (auto endereco = pEnderecos.rbegin(); endereco != pEnderecos.rend(); ++endereco)
        pilha.append(Quadro(dwfl.get(), *endereco));
    return pilha;
}
